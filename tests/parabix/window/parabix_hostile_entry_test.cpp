// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/expected_drawing.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// Hostile texts in each coefficient box in turn, each followed by both
// buttons: "函数图象" draws exactly the axes, the labels and the curve of the
// coefficient the text reads as (the other two boxes empty, so 0), the box
// keeps what it holds, and "清屏" leaves a blank surface.
class HostileEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachBoxTakesTheTextAndBothButtonsCope_data();
    void eachBoxTakesTheTextAndBothButtonsCope();

private:
    QImage axesAndLabels_;
};

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A text a user types (key presses, or the input method's commits).
void typedRow(const char *name, const QString &text, float readsAs) {
    QTest::newRow(name) << text << EntryMethod::Typed << readsAs;
}

// A text a user can only paste.
void pastedRow(const char *name, const QString &text, float readsAs) {
    QTest::newRow(name) << text << EntryMethod::Pasted << readsAs;
}

} // namespace

Q_DECLARE_METATYPE(EntryMethod)

void HostileEntryTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    axesAndLabels_ = axesAndLabelsOnly();
}

void HostileEntryTest::eachBoxTakesTheTextAndBothButtonsCope_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<EntryMethod>("how");
    // The coefficient as the plot uses it: read, then rounded to float.
    QTest::addColumn<float>("readsAs");

    typedRow("empty", u""_s, 0.0f);
    typedRow("blanks only", u"   "_s, 0.0f);
    typedRow("ideographic blanks only", u"\u3000\u3000"_s, 0.0f);
    typedRow("letters", u"abc"_s, 0.0f);
    typedRow("number then letters", u"6abc"_s, 6.0f);
    typedRow("two signs", u"--6"_s, 0.0f);
    typedRow("plus sign", u"+6"_s, 6.0f);
    typedRow("no digit before the point, exponent", u".5e1"_s, 5.0f);
    typedRow("hexadecimal reads its leading 0", u"0x10"_s, 0.0f);
    typedRow("1e39 beyond float", u"1e39"_s, kInfinity);
    typedRow("-1e39 beyond float", u"-1e39"_s, -kInfinity);
    typedRow("1e-46 rounds to float 0", u"1e-46"_s, 0.0f);
    typedRow("1e999 beyond double", u"1e999"_s, kInfinity);
    typedRow("2^24", u"16777216"_s, 16777216.0f);
    typedRow("2^24 + 1 rounds to even 2^24", u"16777217"_s, 16777216.0f);
    typedRow("2^24 + 2", u"16777218"_s, 16777218.0f);
    typedRow("largest int rounds up to 2^31", u"2147483647"_s, 2147483648.0f);
    typedRow("2^31", u"2147483648"_s, 2147483648.0f);
    typedRow("below the least int", u"-2147483649"_s, -2147483648.0f);
    typedRow("nan is a word", u"nan"_s, 0.0f);
    typedRow("inf is a word", u"inf"_s, 0.0f);
    typedRow("full-width digits", u"１０"_s, 10.0f);
    typedRow("full-width sign and point", u"－０．５"_s, -0.5f);
    typedRow("ideographic full stop as the point", u"0。25"_s, 0.25f);
    typedRow("right-to-left text", u"שלום"_s, 0.0f);
    typedRow("number then right-to-left text", u"3 שלום"_s, 3.0f);
    typedRow("Arabic-Indic digit", u"٣"_s, 0.0f);
    typedRow("right-to-left override before a number", u"\u202E4"_s, 0.0f);
    typedRow("emoji", u"😀"_s, 0.0f);
    typedRow("number then emoji", u"7😀"_s, 7.0f);
    typedRow("emoji joined into one", u"👩‍👩‍👧"_s, 0.0f);

    pastedRow("control characters", u"\x01\x02\x1b[31m"_s, 0.0f);
    pastedRow("tab before a number", u"\t2"_s, 2.0f);
    pastedRow("bell after a number", u"2\a"_s, 2.0f);
    pastedRow("delete before a number", u"\u007F5"_s, 0.0f);
    pastedRow("NUL inside a number", u"1"_s + QChar(0) + u"5"_s, 1.0f);
    pastedRow("line break before a number is a blank", u"\n5"_s, 5.0f);
    pastedRow("no-break space before a number", u"\u00a0-2"_s, -2.0f);
    pastedRow("line break after a number", u"5\r\n"_s, 5.0f);
    pastedRow("minus sign U+2212", u"\u22124"_s, -4.0f);
    pastedRow("minus sign in the exponent", u"25e\u22121"_s, 2.5f);
    pastedRow("em dash is no minus", u"\u20144"_s, 0.0f);

    const QString nines(100'000, u'9');
    pastedRow("100,000 digits", nines, kInfinity);
    const QString two = u"2."_s + QString(100'000 - 2, u'0');
    pastedRow("100,000 characters of 2.000…", two, 2.0f);
    const QString lateNumber = QString(100'000 - 1, u' ') + u"7"_s;
    pastedRow("a number after 99,999 blanks is cut off", lateNumber, 0.0f);
}

void HostileEntryTest::eachBoxTakesTheTextAndBothButtonsCope() {
    QFETCH(QString, text);
    QFETCH(EntryMethod, how);
    QFETCH(float, readsAs);

    const ParabixDriver window;
    ExpectedDrawing expected(axesAndLabels_, window.background(), window.ink());
    const std::array<const char *, 3> names = {"Text1", "Text2", "Text3"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        QLineEdit *entry = window.box(names[i]);
        enterText(entry, text, how);
        // A one-line entry box cuts a longer paste at its length limit.
        const QString holds = text.left(entry->maxLength());
        QCOMPARE(entry->text(), holds);

        QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
        std::array<float, 3> coefficients{};
        coefficients[i] = readsAs;
        expected.plotted(coefficients[0], coefficients[1], coefficients[2]);
        const QString faults = expected.faultsIn(window.drawing());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("in %1: %2").arg(names[i], faults)));
        QCOMPARE(entry->text(), holds);

        QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
        expected.cleared();
        QCOMPARE(window.drawing(), window.blankDrawing());
        QCOMPARE(entry->text(), holds);
        QVERIFY(window.form().isVisible());

        // The next box is tried with this one empty again.
        retypeText(entry, QString());
    }
}

QTEST_MAIN(HostileEntryTest)
#include "parabix_hostile_entry_test.moc"
