// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/expected_drawing.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

using namespace Qt::Literals::StringLiterals;

// A seeded random run of presses of "函数图象" and "清屏" in one window, with
// random coefficients typed into random boxes, extremes included. After every
// press the program is still running and the surface holds nothing but the
// axes, the labels and the points of the curves plotted since the last clear.
//
// PARABIX_RANDOM_SEED picks the run; without it the run is always the same.
// A failure names its seed, which repeats the run up to the same press.
class RandomPlottingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { parabix::setUpParabixApplication(*qApp); }
    void surfaceHoldsOnlyAxesLabelsAndCurves();
};

namespace {

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kActions = 2000;

// A coefficient as a user types it, and the float that the plot reads it as.
struct Coefficient {
    QString text;
    float value;
};

// The random choices of a run, presses and coefficients alike, all drawn
// from one seeded generator.
class RandomRun {
public:
    explicit RandomRun(std::uint32_t seed) : random_(seed) {}

    // A whole number from 0 to n − 1.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    Coefficient next() {
        switch (below(5)) {
        case 0:
        case 1:
            return onTheArea();
        case 2:
            return withExponent();
        case 3:
            return anyFloat();
        default:
            return extreme();
        }
    }

private:
    // Decimals up to ±15 with at most two places, as a pupil types them: most
    // of their curves cross the area.
    Coefficient onTheArea() {
        const int whole = below(3001) - 1500;
        const int places = below(3);
        // Division is rounded correctly, so this is the double nearest to the
        // decimal text, as reading the text gives.
        const double value = whole / kPowersOfTen[places];
        return {QString::number(value, 'f', places), static_cast<float>(value)};
    }

    // Up to four digits times a power of ten within what a double holds
    // exactly, so that the product or quotient is the nearest double.
    Coefficient withExponent() {
        const int mantissa = below(19999) - 9999;
        const int exponent = below(45) - 22;
        const double power = kPowersOfTen[std::abs(exponent)];
        const double value = exponent >= 0 ? mantissa * power : mantissa / power;
        const QString text = (below(2) == 0 ? u"%1e%2"_s : u"%1E%2"_s).arg(mantissa).arg(exponent);
        return {text, static_cast<float>(value)};
    }

    // Any finite float at all, tiny, huge or subnormal, written out in full.
    Coefficient anyFloat() {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
        if (!std::isfinite(value)) {
            return extreme();
        }
        std::array<char, 32> text{};
        const auto end =
            std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value)).ptr;
        return {QString::fromLatin1(text.data(), end - text.data()), value};
    }

    Coefficient extreme() {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        constexpr float largest = std::numeric_limits<float>::max();
        const std::array<Coefficient, 20> extremes = {{
            {u""_s, 0.0f},
            {u"0"_s, 0.0f},
            {u"-0"_s, -0.0f},
            {u"1e39"_s, infinity},
            {u"-1e39"_s, -infinity},
            {u"1e999"_s, infinity},
            {u"-1e999"_s, -infinity},
            {u"1e-46"_s, 0.0f},
            {u"1.4e-45"_s, std::numeric_limits<float>::denorm_min()},
            {u"3.4028235e38"_s, largest},
            {u"-3.4028235e38"_s, -largest},
            {u"16777217"_s, 16777216.0f},
            {u"-2147483649"_s, -2147483648.0f},
            {u"abc"_s, 0.0f},
            {u"nan"_s, 0.0f},
            {u"--6"_s, 0.0f},
            {u"6abc"_s, 6.0f},
            {u"１０"_s, 10.0f},
            {u"－．５"_s, -0.5f},
            {u"3😀"_s, 3.0f},
        }};
        return extremes[static_cast<std::size_t>(below(static_cast<int>(extremes.size())))];
    }

    static constexpr std::array<double, 23> kPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    std::mt19937 random_;
};

} // namespace

void RandomPlottingTest::surfaceHoldsOnlyAxesLabelsAndCurves() {
    const std::optional<std::uint32_t> given = seedOfRandomRun("PARABIX_RANDOM_SEED", kDefaultSeed);
    QVERIFY2(given, "PARABIX_RANDOM_SEED is not a whole number from 0 to 4294967295");
    const std::uint32_t seed = *given;
    RandomRun random(seed);

    const ParabixDriver window;
    ExpectedDrawing expected(axesAndLabelsOnly(), window.background(), window.ink());
    const std::array<const char *, 3> names = {"Text1", "Text2", "Text3"};
    std::array<Coefficient, 3> held = {{{u""_s, 0.0f}, {u""_s, 0.0f}, {u""_s, 0.0f}}};
    int clears = 0;
    int plotsOnTheArea = 0;

    for (int action = 1; action <= kActions; ++action) {
        noteRandomRunStep(action);
        QString done;
        const int kind = random.below(8);
        if (kind == 0) {
            window.clickClear();
            expected.cleared();
            ++clears;
            done = u"清屏"_s;
        } else {
            // Now and then the same coefficients again; else some boxes get a
            // new one.
            for (std::size_t i = 0; kind != 1 && i < names.size(); ++i) {
                if (random.below(2) == 0) {
                    held[i] = random.next();
                    retypeText(window.box(names[i]), held[i].text);
                }
            }
            QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
            const int before = expected.curvePixelCount();
            expected.plotted(held[0].value, held[1].value, held[2].value);
            plotsOnTheArea += expected.curvePixelCount() > before ? 1 : 0;
            done = u"函数图象 with a = \"%1\", b = \"%2\", c = \"%3\""_s.arg(
                held[0].text, held[1].text, held[2].text);
        }

        QStringList problems;
        if (!window.form().isVisible()) {
            problems << u"the window is gone"_s;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString text = window.box(names[i])->text();
            if (text != held[i].text) {
                problems << u"%1 holds \"%2\", not \"%3\""_s.arg(QLatin1String(names[i]), text,
                                                                 held[i].text);
            }
        }
        if (const QString faults = expected.faultsIn(window.drawing()); !faults.isEmpty()) {
            problems << faults;
        }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(u"seed %1 (PARABIX_RANDOM_SEED=%1 repeats this run), action %2 of "
                            "%3, %4: %5"_s.arg(QString::number(seed), QString::number(action),
                                               QString::number(kActions), done,
                                               problems.join(u"; "_s))));
    }

    // The run exercised what it is for: curves on the area, and clears.
    QVERIFY2(plotsOnTheArea > kActions / 10 && clears > kActions / 20,
             qPrintable(u"seed %1: %2 plots added curve pixels, %3 clears"_s.arg(seed)
                            .arg(plotsOnTheArea)
                            .arg(clears)));
}

QTEST_MAIN(RandomPlottingTest)
#include "parabix_random_plotting_test.moc"
