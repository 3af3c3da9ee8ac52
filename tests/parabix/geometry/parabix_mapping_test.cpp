// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/geometry/surface_mapping.h"

#include <QTest>

#include <limits>
#include <optional>

Q_DECLARE_METATYPE(std::optional<Pixel>)

char *toString(const Pixel &pixel) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pixel.column).arg(pixel.row));
}

char *toString(const PixelRect &rect) {
    return QTest::toString(QStringLiteral("%1 × %2 from (%3, %4)")
                               .arg(rect.width)
                               .arg(rect.height)
                               .arg(rect.column)
                               .arg(rect.row));
}

// Where user coordinates land on the pixels of a drawing area, what is
// left off it, and where the axes lie.
class SurfaceMappingTest : public QObject {
    Q_OBJECT

private slots:
    void pointsLandOnTheirPixels_data();
    void pointsLandOnTheirPixels();
    void pixelEdgesLieHalfwayBetweenCentres_data();
    void pixelEdgesLieHalfwayBetweenCentres();
    void textAnchorsStayWithinReach();
    void pointsLandOnTheFinerGrid_data();
    void pointsLandOnTheFinerGrid();
    void axesReachEveryEdgeAtEveryScale_data();
    void axesReachEveryEdgeAtEveryScale();
};

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = std::numeric_limits<double>::max();
constexpr int kSide = 199;

// The plot's coordinate system on the plot's drawing area.
SurfaceMapping plotMapping() {
    return {-10.0, 10.0, 10.0, -10.0, kSide, kSide};
}

const std::optional<Pixel> kOff = std::nullopt;

} // namespace

void SurfaceMappingTest::pointsLandOnTheirPixels_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::optional<Pixel>>("pixel");

    QTest::newRow("top left corner on the corner pixel")
        << -10.0 << 10.0 << std::optional(Pixel{0, 0});
    QTest::newRow("bottom right corner on the corner pixel")
        << 10.0 << -10.0 << std::optional(Pixel{198, 198});
    QTest::newRow("top right corner") << 10.0 << 10.0 << std::optional(Pixel{198, 0});
    QTest::newRow("origin exactly on the centre") << 0.0 << 0.0 << std::optional(Pixel{99, 99});
    QTest::newRow("y grows upwards") << 0.0 << 5.0 << std::optional(Pixel{99, 50});
    // 5 and −5 fall exactly between two pixels; both go to the even one, so
    // the two stay mirror images about the centre.
    QTest::newRow("half pixel to the even one, right")
        << 5.0 << -5.0 << std::optional(Pixel{148, 148});
    QTest::newRow("half pixel to the even one, left")
        << -5.0 << 5.0 << std::optional(Pixel{50, 50});
    QTest::newRow("just above the top edge") << 0.0 << 10.1 << kOff;
    QTest::newRow("just right of the right edge") << 10.1 << 0.0 << kOff;
    QTest::newRow("NaN x") << kNaN << 0.0 << kOff;
    QTest::newRow("NaN y") << 0.0 << kNaN << kOff;
    QTest::newRow("infinite y") << 0.0 << kInf << kOff;
    QTest::newRow("minus infinite x") << -kInf << 0.0 << kOff;
    QTest::newRow("largest float far off") << 0.0 << 3.4028234663852886e38 << kOff;
    QTest::newRow("largest double far off, no int overflow") << -kHuge << kHuge << kOff;
}

void SurfaceMappingTest::pointsLandOnTheirPixels() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::optional<Pixel>, pixel);
    QCOMPARE(plotMapping().pixelAt(x, y), pixel);
}

void SurfaceMappingTest::pixelEdgesLieHalfwayBetweenCentres_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<std::optional<Pixel>>("pixel");

    // In pixel coordinates on a row of five pixels, 0 … 4, where every value
    // below is exact.
    QTest::newRow("left outer edge belongs to the first pixel")
        << -0.5 << std::optional(Pixel{0, 0});
    QTest::newRow("beyond the left edge") << -0.5000001 << kOff;
    QTest::newRow("right outer edge belongs to the last pixel")
        << 4.5 << std::optional(Pixel{4, 0});
    QTest::newRow("beyond the right edge") << 4.5000001 << kOff;
    QTest::newRow("between pixels 1 and 2, to the even one") << 1.5 << std::optional(Pixel{2, 0});
    QTest::newRow("between pixels 2 and 3, to the even one") << 2.5 << std::optional(Pixel{2, 0});
}

void SurfaceMappingTest::pixelEdgesLieHalfwayBetweenCentres() {
    QFETCH(double, x);
    QFETCH(std::optional<Pixel>, pixel);
    const SurfaceMapping pixels(0.0, 0.0, 4.0, 4.0, 5, 5);
    QCOMPARE(pixels.pixelAt(x, 0.0), pixel);
}

void SurfaceMappingTest::textAnchorsStayWithinReach() {
    const SurfaceMapping mapping = plotMapping();
    // The labels of the axes.
    QCOMPARE(mapping.anchorAt(9.5, 0.5), std::optional(Pixel{193, 94}));
    QCOMPARE(mapping.anchorAt(0.2, 9.5), std::optional(Pixel{101, 5}));
    // Off the area, a text may still reach into it.
    QCOMPARE(mapping.anchorAt(-11.0, 0.0), std::optional(Pixel{-10, 99}));
    const auto far = mapping.anchorAt(1e300, -1e300);
    QVERIFY(far.has_value());
    QVERIFY(far->column > 100'000 && far->row > 100'000);
    QCOMPARE(mapping.anchorAt(kNaN, 0.0), kOff);
    QCOMPARE(mapping.anchorAt(0.0, kInf), kOff);
}

void SurfaceMappingTest::pointsLandOnTheFinerGrid_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::optional<Pixel>>("pixel");
    QTest::addColumn<int>("dotSize");

    // At 200 % the area is 398 device pixels wide; a point is 2 × 2 of them,
    // its top left at twice its logical position.
    QTest::newRow("200 %: top left corner")
        << 2.0 << -10.0 << 10.0 << std::optional(Pixel{0, 0}) << 2;
    QTest::newRow("200 %: origin, 2 · 99")
        << 2.0 << 0.0 << 0.0 << std::optional(Pixel{198, 198}) << 2;
    QTest::newRow("200 %: bottom right corner, the last square")
        << 2.0 << 10.0 << -10.0 << std::optional(Pixel{396, 396}) << 2;
    // 148.5 and 49.5 logical: exact device positions, not the even pixel's.
    QTest::newRow("200 %: half a logical pixel is a whole device pixel")
        << 2.0 << 5.0 << 5.0 << std::optional(Pixel{297, 99}) << 2;
    // x = 1 on 108.9 logical, 217.8 device.
    QTest::newRow("200 %: between logical pixels")
        << 2.0 << 1.0 << -1.0 << std::optional(Pixel{218, 218}) << 2;
    QTest::newRow("200 %: off the area as at 100 %") << 2.0 << 10.1 << 0.0 << kOff << 2;
    // At 150 % the area is 299 device pixels (298.5 rounded up) and a point
    // 2 × 2: 1.5 rounded to the even whole number.
    QTest::newRow("150 %: origin, 148.5 to the even pixel")
        << 1.5 << 0.0 << 0.0 << std::optional(Pixel{148, 148}) << 2;
    QTest::newRow("150 %: x = 5 on 148.5 · 1.5 = 222.75")
        << 1.5 << 5.0 << -5.0 << std::optional(Pixel{223, 223}) << 2;
    QTest::newRow("150 %: the last square ends on the last device pixel")
        << 1.5 << 10.0 << -10.0 << std::optional(Pixel{297, 297}) << 2;
    QTest::newRow("150 %: x = 1 on 163.35")
        << 1.5 << 1.0 << 10.0 << std::optional(Pixel{163, 0}) << 2;
    QTest::newRow("125 %: one device pixel, at 123.75")
        << 1.25 << 0.0 << 0.0 << std::optional(Pixel{124, 124}) << 1;
    QTest::newRow("300 %: 3 × 3 squares")
        << 3.0 << 0.0 << 0.0 << std::optional(Pixel{297, 297}) << 3;
    // Points on the edge pixels but beyond their centres: y = −10.03 on
    // 198.297 logical, x = 10.04 on 198.396. Their squares are moved back
    // whole onto the grid, not cut at its edge.
    QTest::newRow("200 %: y = −10.03 on 396.594, the last whole square")
        << 2.0 << 0.0 << -10.03 << std::optional(Pixel{198, 396}) << 2;
    QTest::newRow("200 %: x = 10.03 likewise on the right")
        << 2.0 << 10.03 << 0.0 << std::optional(Pixel{396, 198}) << 2;
    QTest::newRow("150 %: y = −10.03 on 297.45, the last square as it is")
        << 1.5 << 0.0 << -10.03 << std::optional(Pixel{148, 297}) << 2;
    QTest::newRow("150 %: y = −10.04 on 297.59, moved back onto the grid")
        << 1.5 << 0.0 << -10.04 << std::optional(Pixel{148, 297}) << 2;
    QTest::newRow("150 %: x = 10.04 likewise on the right")
        << 1.5 << 10.04 << 0.0 << std::optional(Pixel{297, 148}) << 2;
}

void SurfaceMappingTest::pointsLandOnTheFinerGrid() {
    QFETCH(double, ratio);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::optional<Pixel>, pixel);
    QFETCH(int, dotSize);
    const SurfaceMapping mapping(-10.0, 10.0, 10.0, -10.0, kSide, kSide, ratio);
    QCOMPARE(mapping.pixelAt(x, y), pixel);
    QCOMPARE(mapping.dotSize(), dotSize);
}

void SurfaceMappingTest::axesReachEveryEdgeAtEveryScale_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("gridPixels");
    QTest::addColumn<int>("side");

    // The centre, pixel 99, on 99 · ratio rounded (halves to even); the axes
    // run over all ⌈199 · ratio⌉ device pixels of the grid, which at 175 % and
    // 250 % reach beyond the last point's square (346 + 2 of 349, 495 + 2 of
    // 498).
    QTest::newRow("100 %: 199 pixels, squares of 1") << 1.0 << 99 << 199 << 1;
    QTest::newRow("125 %: 249 pixels, squares of 1") << 1.25 << 124 << 249 << 1;
    QTest::newRow("150 %: 299 pixels, squares of 2") << 1.5 << 148 << 299 << 2;
    QTest::newRow("175 %: 349 pixels, squares of 2") << 1.75 << 173 << 349 << 2;
    QTest::newRow("200 %: 398 pixels, squares of 2") << 2.0 << 198 << 398 << 2;
    QTest::newRow("250 %: 498 pixels, squares of 2") << 2.5 << 248 << 498 << 2;
    QTest::newRow("300 %: 597 pixels, squares of 3") << 3.0 << 297 << 597 << 3;
}

void SurfaceMappingTest::axesReachEveryEdgeAtEveryScale() {
    QFETCH(double, ratio);
    QFETCH(int, centre);
    QFETCH(int, gridPixels);
    QFETCH(int, side);
    const SurfaceMapping mapping(-10.0, 10.0, 10.0, -10.0, kSide, kSide, ratio);
    QCOMPARE(mapping.xAxis(), std::optional(PixelRect{0, centre, gridPixels, side}));
    QCOMPARE(mapping.yAxis(), std::optional(PixelRect{centre, 0, side, gridPixels}));
    // The curve's points on the axes lie on them.
    QCOMPARE(mapping.pixelAt(-10, 0), std::optional(Pixel{0, centre}));
    QCOMPARE(mapping.pixelAt(0, 10), std::optional(Pixel{centre, 0}));
    QCOMPARE(mapping.pixelAt(0, 0), std::optional(Pixel{centre, centre}));
}

QTEST_GUILESS_MAIN(SurfaceMappingTest)
#include "parabix_mapping_test.moc"
