// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "parabix/windows/plot_surface.h"
#include "tests/parabix/support/expected_drawing.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/exact_float.h"
#include "tests/support/gui_test_support.h"

#include <QPushButton>
#include <QTest>

#include <cmath>

// The drawing at the screen's resolution. The test runs once for each of
// QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75, 2, 2.5 and 3, and on Windows also at
// Windows' own 150 % and 200 %: the surface's image has as many device pixels
// as the screen gives the drawing area, the axes run across all of them,
// points and lines are one logical pixel wide at their own places on that
// finer grid, nothing is a logical pixel stretched into a block, and a press
// repeated changes nothing.
class ScaledDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void imageHasTheScreensResolution();
    void axesAreOneLogicalPixelWideOnTheCentre();
    void pointsFallOnTheirDevicePixels_data();
    void pointsFallOnTheirDevicePixels();
    void curveAndLabelsAreNotStretchedBlocks();
    void pressingAgainChangesNothing_data();
    void pressingAgainChangesNothing();
    void screenShowsTheDrawingAfterMinimisingAndResizing();
    void screenFollowsEveryPressAndClear();

private:
    double ratio_ = 1.0;
};

namespace {

constexpr int kSide = 199; // logical pixels across the drawing area
constexpr int kCentre = 99;

// Blocks of a drawing stretched from logical pixels are uniform within each
// logical pixel's cell of device pixels; this counts the cells that are not,
// leaving out the cells that `skip` says nothing about.
template <typename Skip> int mixedCells(const QImage &drawing, double ratio, Skip skip) {
    const auto cell = [ratio](int pixel) { return static_cast<int>(std::floor(pixel / ratio)); };
    int mixed = 0;
    for (int row = 0; row + 1 < drawing.height(); ++row) {
        for (int column = 0; column + 1 < drawing.width(); ++column) {
            if (skip(column, row)) {
                continue;
            }
            const QRgb here = drawing.pixel(column, row);
            const bool sameCellRight = cell(column + 1) == cell(column);
            const bool sameCellBelow = cell(row + 1) == cell(row);
            if ((sameCellRight && drawing.pixel(column + 1, row) != here) ||
                (sameCellBelow && drawing.pixel(column, row + 1) != here)) {
                ++mixed;
            }
        }
    }
    return mixed;
}

} // namespace

void ScaledDrawingTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    ratio_ = scaleFactorOfTestRun();
    const ParabixDriver window;
    COMPARE_EXACT(window.form().devicePixelRatioF(), ratio_);
}

void ScaledDrawingTest::imageHasTheScreensResolution() {
    const ParabixDriver window;
    const QImage drawing = window.drawing();
    const int devicePixels = static_cast<int>(std::ceil(kSide * ratio_));
    QCOMPARE(drawing.size(), QSize(devicePixels, devicePixels));
    COMPARE_EXACT(drawing.devicePixelRatio(), ratio_);
}

void ScaledDrawingTest::axesAreOneLogicalPixelWideOnTheCentre() {
    const ParabixDriver window;
    const QImage axes = axesAndLabelsOnly();
    const QRgb ink = window.ink();
    const int side = squareSide(ratio_);
    // The centre, pixel 99, at 99 · ratio on the finer grid, rounded to even.
    const int first = static_cast<int>(std::nearbyint(kCentre * ratio_));
    const auto onAxis = [&](int pixel) { return pixel >= first && pixel < first + side; };
    // Generous boxes around the labels, in logical pixels (see drawing_test).
#ifdef Q_OS_WIN
    // Windows draws the glyphs one logical pixel further left at 150 %.
    const QRectF labelX(192, 94, 17, 20);
    const QRectF labelY(100, 5, 17, 20);
#else
    const QRectF labelX(193, 94, 16, 20);
    const QRectF labelY(101, 5, 16, 20);
#endif
    const auto inLabel = [&](int column, int row) {
        const QPointF logical(column / ratio_, row / ratio_);
        return labelX.contains(logical) || labelY.contains(logical);
    };
    for (int along = 0; along < axes.width(); ++along) {
        for (int across = 0; across < axes.width(); ++across) {
            if (onAxis(along)) {
                break;
            }
            const bool expected = onAxis(across);
            const auto check = [&](int column, int row) {
                if (!inLabel(column, row) || expected) {
                    QVERIFY2((axes.pixel(column, row) == ink) == expected,
                             qPrintable(QStringLiteral("(%1, %2) should be %3")
                                            .arg(column)
                                            .arg(row)
                                            .arg(expected ? "ink" : "no ink")));
                }
            };
            check(along, across); // across the x axis
            if (QTest::currentTestFailed()) {
                return;
            }
            check(across, along); // across the y axis
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
}

void ScaledDrawingTest::pointsFallOnTheirDevicePixels_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QString>("a_text");
    QTest::addColumn<QString>("b_text");
    QTest::addColumn<QString>("c_text");

    QTest::newRow("y = x² − 4") << 1.0f << 0.0f << -4.0f << "1"
                                << "0"
                                << "-4";
    QTest::newRow("diagonal y = x") << 0.0f << 1.0f << 0.0f << "0"
                                    << "1"
                                    << "0";
    QTest::newRow("y = 0.3x² − 1.7x + 2.5 between the pixels") << 0.3f << -1.7f << 2.5f << "0.3"
                                                               << "-1.7"
                                                               << "2.5";
    QTest::newRow("y = 9 through the label Y") << 0.0f << 0.0f << 9.0f << ""
                                               << ""
                                               << "9";
    // Beyond the centres of the bottom pixels: whole squares on the last rows.
    QTest::newRow("y = −10.03 along the bottom edge") << 0.0f << 0.0f << -10.03f << ""
                                                      << ""
                                                      << "-10.03";
    QTest::newRow("y = −10.04 along the bottom edge") << 0.0f << 0.0f << -10.04f << ""
                                                      << ""
                                                      << "-10.04";
}

void ScaledDrawingTest::pointsFallOnTheirDevicePixels() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QString, a_text);
    QFETCH(QString, b_text);
    QFETCH(QString, c_text);
    const ParabixDriver window;
    ExpectedDrawing expected(axesAndLabelsOnly(), window.background(), window.ink());
    window.plot(a_text, b_text, c_text);
    expected.plotted(a, b, c);
    QVERIFY(expected.curvePixelCount() > 0);
    const QString faults = expected.faultsIn(window.drawing());
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void ScaledDrawingTest::curveAndLabelsAreNotStretchedBlocks() {
    if (ratio_ == 1.0) {
        QSKIP("at 100 % a device pixel is a logical pixel");
    }
    const ParabixDriver window;
    const QImage axes = axesAndLabelsOnly();
    window.plot(QStringLiteral("0.3"), QStringLiteral("-1.7"), QStringLiteral("2.5"));
    const QImage drawing = window.drawing();
    // Leave out the axes, which lie on whole logical pixels at 200 %.
    const int first = static_cast<int>(std::nearbyint(kCentre * ratio_));
    const auto nearAxis = [&](int column, int row) {
        return std::abs(column - first) <= 3 || std::abs(row - first) <= 3;
    };
    const int inLabels = mixedCells(axes, ratio_, nearAxis);
    const auto onAxesOrLabels = [&](int column, int row) {
        return nearAxis(column, row) || axes.pixel(column, row) != window.background();
    };
    const int inCurve = mixedCells(drawing, ratio_, onAxesOrLabels);
    QVERIFY2(inLabels >= 10, qPrintable(QString::number(inLabels)));
    QVERIFY2(inCurve >= 100, qPrintable(QString::number(inCurve)));
}

void ScaledDrawingTest::pressingAgainChangesNothing_data() {
    QTest::addColumn<QStringList>("coefficients");

    QTest::newRow("empty boxes: the curve on the x axis") << QStringList{"", "", ""};
    QTest::newRow("y = x² − 4") << QStringList{"1", "0", "-4"};
    QTest::newRow("y = 9 across the label Y") << QStringList{"", "", "9"};
    QTest::newRow("y = 0.5 − 0.02x through the label X") << QStringList{"", "-0.02", "0.5"};
}

void ScaledDrawingTest::pressingAgainChangesNothing() {
    QFETCH(QStringList, coefficients);
    const ParabixDriver window;
    window.plot(coefficients[0], coefficients[1], coefficients[2]);
    const QImage once = window.drawing();
    for (int press = 2; press <= 3; ++press) {
        QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
        QVERIFY2(window.drawing() == once, qPrintable(QStringLiteral("press %1").arg(press)));
    }
}

void ScaledDrawingTest::screenShowsTheDrawingAfterMinimisingAndResizing() {
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    parabix::Form1 &form = window.form();
    // The press asks for a repaint, which the event loop carries out.
    const auto drawingShown = [&] { return window.drawingOnScreen() == window.drawing(); };
    VERIFY_WAITED(waitUntil(drawingShown, QStringLiteral("the drawing on the screen")));

    form.showMinimized();
    QVERIFY(form.windowState().testFlag(Qt::WindowMinimized));
    form.showNormal();
    VERIFY_WAITED(waitUntilExposed(&form));
    VERIFY_WAITED(waitUntil(drawingShown, QStringLiteral("the drawing back on the screen")));
    const QSize larger = form.size() + QSize(120, 80);
    form.resize(larger);
    VERIFY_WAITED(waitUntil([&form, larger] { return form.size() == larger; },
                            QStringLiteral("the window to be resized")));
    VERIFY_WAITED(waitUntil(drawingShown, QStringLiteral("the drawing on the resized window")));
    // A picture to look at only when asked for: the tests labelled
    // screenshots take the window's pictures.
    saveScreenshotIfAsked(&form, QStringLiteral("parabix_drawing_%1_percent")
                                     .arg(static_cast<int>(std::lround(ratio_ * 100))));
}

void ScaledDrawingTest::screenFollowsEveryPressAndClear() {
    // Each press and clear asks for one repaint of the drawing, and the next
    // one asks again once that has come.
    const ParabixDriver window;
    const auto drawingShown = [&] { return window.drawingOnScreen() == window.drawing(); };
    const QStringList steps{QStringLiteral("1, 0, -4"), QStringLiteral("-1, 0, 4"),
                            QStringLiteral("clear"), QStringLiteral("0, 1, 0")};
    for (const QString &step : steps) {
        if (step == QLatin1String("clear")) {
            window.clickClear();
        } else {
            const QStringList coefficients = step.split(QStringLiteral(", "));
            window.plot(coefficients[0], coefficients[1], coefficients[2]);
        }
        VERIFY_WAITED(waitUntil(drawingShown, QStringLiteral("the drawing after ") + step));
    }
}

QTEST_MAIN(ScaledDrawingTest)
#include "parabix_scaled_drawing_test.moc"
