// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "parabix/windows/plot_surface.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <vector>

// What "函数图象" and "清屏" leave on the surface, read pixel by pixel from
// its drawing after real clicks and keystrokes.
//
// The drawing area is 199 × 199 pixels; user coordinates −10 … 10 map onto
// pixels 0 … 198 with 0 on pixel 99: pixel = (u + 10) / 20 · 198, rounded.
class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { parabix::setUpParabixApplication(*qApp); }
    void axesLieOnTheCentreRowAndColumn();
    void axisLabelsSitAtTheirPositions();
    void labelsAreTheirTextsAsQPainterDrawsThem();
    void parabolaHasItsVertexAtTheCentreAndIsSymmetric();
    void bEqualOneDrawsTheDiagonalFromCornerToCorner();
    void curvesPileUpUntilCleared();
    void clearingBeforeAnyPlotChangesNothing();
    void plotsThatAddNothingToTheAxes_data();
    void plotsThatAddNothingToTheAxes();
    void screenShowsTheDrawingAfterMinimising();
};

namespace {

constexpr int kCentre = 99;
constexpr int kLast = 198;

// The pixels that differ between two drawings of the same size.
std::vector<QPoint> changed(const QImage &after, const QImage &before) {
    std::vector<QPoint> pixels;
    for (int row = 0; row < after.height(); ++row) {
        for (int column = 0; column < after.width(); ++column) {
            if (after.pixel(column, row) != before.pixel(column, row)) {
                pixels.emplace_back(column, row);
            }
        }
    }
    return pixels;
}

bool onAxis(QPoint pixel) {
    return pixel.x() == kCentre || pixel.y() == kCentre;
}

// Generous boxes around the labels: their top left corners, (9.5, 0.5) and
// (0.2, 9.5), land on pixels (193, 94) and (101, 5); a capital letter of the
// default font fits in 16 × 20 pixels from there ("X" runs into the right
// edge and is clipped there).
const QRect kLabelX(193, 94, 16, 20);
const QRect kLabelY(101, 5, 16, 20);

} // namespace

void DrawingTest::axesLieOnTheCentreRowAndColumn() {
    const ParabixDriver window;
    QCOMPARE(window.drawing().size(), QSize(kLast + 1, kLast + 1));
    const QImage axes = axesAndLabelsOnly();
    const QRgb colour = window.ink();
    for (int i = 0; i <= kLast; ++i) {
        QCOMPARE(axes.pixel(i, kCentre), colour);
        QCOMPARE(axes.pixel(kCentre, i), colour);
    }
    // One pixel wide: next to the axes there is ink only in the labels.
    for (int i = 0; i <= kLast; ++i) {
        for (const QPoint beside : {QPoint(i, kCentre - 1), QPoint(i, kCentre + 1),
                                    QPoint(kCentre - 1, i), QPoint(kCentre + 1, i)}) {
            if (!onAxis(beside) && !kLabelX.contains(beside) && !kLabelY.contains(beside)) {
                QVERIFY2(
                    axes.pixel(beside) != colour,
                    qPrintable(QStringLiteral("ink at %1, %2").arg(beside.x()).arg(beside.y())));
            }
        }
    }
}

void DrawingTest::axisLabelsSitAtTheirPositions() {
    const ParabixDriver window;
    const QImage axes = axesAndLabelsOnly();
    int inX = 0;
    int inY = 0;
    for (const QPoint pixel : changed(axes, window.blankDrawing())) {
        if (onAxis(pixel)) {
            continue;
        }
        QVERIFY2(kLabelX.contains(pixel) || kLabelY.contains(pixel),
                 qPrintable(QStringLiteral("stray ink at %1, %2").arg(pixel.x()).arg(pixel.y())));
        inX += kLabelX.contains(pixel) ? 1 : 0;
        inY += kLabelY.contains(pixel) ? 1 : 0;
    }
    // A letter's strokes (drawn smooth, so partly in shades), not a speck.
    QVERIFY(inX >= 8);
    QVERIFY(inY >= 8);
}

// Off the axes, the labels are exactly what QPainter draws of "X" and "Y" in
// the surface's font and ink on a blank area, with the top left corner of
// their lines on (193, 94) and (101, 5).
void DrawingTest::labelsAreTheirTextsAsQPainterDrawsThem() {
    const ParabixDriver window;
    QImage plain = window.blankDrawing();
    {
        QPainter painter(&plain);
        painter.setPen(QColor::fromRgb(window.ink()));
        painter.setFont(window.surface()->font());
        const int ascent = painter.fontMetrics().ascent();
        painter.drawText(QPointF(kLabelX.left(), kLabelX.top() + ascent), QStringLiteral("X"));
        painter.drawText(QPointF(kLabelY.left(), kLabelY.top() + ascent), QStringLiteral("Y"));
    }
    const QImage axes = axesAndLabelsOnly();
    for (int row = 0; row < plain.height(); ++row) {
        for (int column = 0; column < plain.width(); ++column) {
            if (!onAxis(QPoint(column, row)) &&
                axes.pixel(column, row) != plain.pixel(column, row)) {
                QFAIL(
                    qPrintable(QStringLiteral("the labels differ at %1, %2").arg(column).arg(row)));
            }
        }
    }
}

void DrawingTest::parabolaHasItsVertexAtTheCentreAndIsSymmetric() {
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QString(), QString());
    const std::vector<QPoint> curve = changed(window.drawing(), axesAndLabelsOnly());
    QVERIFY(!curve.empty());

    const QImage drawing = window.drawing();
    int lowestRow = 0;
    bool reachesTop = false;
    for (const QPoint pixel : curve) {
        QCOMPARE(drawing.pixel(pixel), window.ink());
        // Mirrored in the y axis.
        QCOMPARE(drawing.pixel(2 * kCentre - pixel.x(), pixel.y()), window.ink());
        // y = x² leaves the top edge at |x| ≈ 3.17, about 31 pixels out.
        QVERIFY2(qAbs(pixel.x() - kCentre) <= 32, qPrintable(QString::number(pixel.x())));
        lowestRow = qMax(lowestRow, pixel.y());
        reachesTop = reachesTop || pixel.y() == 0;
    }
    QVERIFY(reachesTop);
    // The vertex lies on the x axis; the curve's next pixels sit just above it
    // on either side of the centre.
    QCOMPARE(lowestRow, kCentre - 1);
    for (const QPoint pixel : curve) {
        if (pixel.y() == lowestRow) {
            QVERIFY(qAbs(pixel.x() - kCentre) <= 4);
        }
    }
}

void DrawingTest::bEqualOneDrawsTheDiagonalFromCornerToCorner() {
    const ParabixDriver window;
    window.plot(QString(), QStringLiteral("1"), QString());
    const QImage drawing = window.drawing();
    for (int column = 0; column <= kLast; ++column) {
        QCOMPARE(drawing.pixel(column, kLast - column), window.ink());
    }
    for (const QPoint pixel : changed(drawing, axesAndLabelsOnly())) {
        QCOMPARE(pixel.x() + pixel.y(), kLast);
    }
}

void DrawingTest::curvesPileUpUntilCleared() {
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QString(), QString());
    const QImage first = window.drawing();
    window.plot(QStringLiteral("-1"), QString(), QString());
    const QImage both = window.drawing();

    // Every pixel of the first curve, the axes and the labels is still there
    // as it was: the labels printed again leave their edges as they were.
    for (const QPoint pixel : changed(first, window.blankDrawing())) {
        QCOMPARE(both.pixel(pixel), first.pixel(pixel));
    }
    // x = 2 on pixel column 119; y = 4 and y = −4 on rows 59 and 139.
    QCOMPARE(both.pixel(119, 59), window.ink());
    QCOMPARE(both.pixel(119, 139), window.ink());

    window.clickClear();
    QCOMPARE(window.drawing(), window.blankDrawing());
}

void DrawingTest::clearingBeforeAnyPlotChangesNothing() {
    const ParabixDriver window;
    window.clickClear();
    QCOMPARE(window.drawing(), window.blankDrawing());
}

void DrawingTest::plotsThatAddNothingToTheAxes_data() {
    QTest::addColumn<QStringList>("coefficients");

    // Without numbers a = b = c = 0: the curve lies on the x axis.
    QTest::newRow("all empty") << QStringList{"", "", ""};
    QTest::newRow("words read as 0") << QStringList{"abc", "x", "一"};
    QTest::newRow("blanks read as 0") << QStringList{"  ", " ", "\t"};
    // Beyond float's range: no point is drawn, the program carries on.
    QTest::newRow("a beyond float: 1e39 reads as infinity") << QStringList{"1e39", "", ""};
    QTest::newRow("a minus infinity") << QStringList{"-1e39", "", ""};
    QTest::newRow("b infinity: y infinite on both sides") << QStringList{"", "1e39", ""};
    QTest::newRow("c infinity") << QStringList{"", "", "1e39"};
    QTest::newRow("opposite infinities give NaN") << QStringList{"1e39", "-1e39", ""};
    QTest::newRow("1e400 beyond double as well") << QStringList{"1e400", "", ""};
    QTest::newRow("huge a: finite y, far off the area") << QStringList{"1e30", "", ""};
    QTest::newRow("y beyond float only when converted") << QStringList{"3e38", "3e38", "3e38"};
    QTest::newRow("largest floats of both signs")
        << QStringList{"3.4028235e38", "-3.4028235e38", "1e38"};
}

void DrawingTest::plotsThatAddNothingToTheAxes() {
    QFETCH(QStringList, coefficients);
    const ParabixDriver window;
    window.plot(coefficients[0], coefficients[1], coefficients[2]);
    QCOMPARE(window.drawing(), axesAndLabelsOnly());

    // The next plot draws as ever (x = 1, y = −3 on pixel 109, 129).
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    QVERIFY(window.form().isVisible());
    QCOMPARE(window.drawing().pixel(109, 129), window.ink());
}

void DrawingTest::screenShowsTheDrawingAfterMinimising() {
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    parabix::Form1 &form = window.form();
    form.showMinimized();
    VERIFY_WAITED(waitForWindowSystem(&form));
    form.showNormal();
    VERIFY_WAITED(waitUntilExposed(&form));

    parabix::PlotSurface *pic = window.surface();
    const QImage onScreen =
        pic->grab(pic->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, window.drawing());
}

QTEST_MAIN(DrawingTest)
#include "parabix_drawing_test.moc"
