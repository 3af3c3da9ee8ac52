#include "plotter/geometry/surface_mapping.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::optional<Pixel>)

char *toString(const Pixel &pixel) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pixel.column).arg(pixel.row));
}

// Where user coordinates land on the pixels of a drawing area, what is
// clipped away, and which pixels a line sets.
class SurfaceMappingTest : public QObject {
    Q_OBJECT

private slots:
    void pointsLandOnTheirPixels_data();
    void pointsLandOnTheirPixels();
    void pixelEdgesLieHalfwayBetweenCentres_data();
    void pixelEdgesLieHalfwayBetweenCentres();
    void linesAreClippedToTheArea_data();
    void linesAreClippedToTheArea();
    void linesSetContiguousPixelsFromEndToEnd_data();
    void linesSetContiguousPixelsFromEndToEnd();
    void textAnchorsStayWithinReach();
    void pointsLandOnTheFinerGrid_data();
    void pointsLandOnTheFinerGrid();
    void linesLandOnTheFinerGrid_data();
    void linesLandOnTheFinerGrid();
    void axesReachEveryEdgeAtEveryScale_data();
    void axesReachEveryEdgeAtEveryScale();
    void farSlopedLinesStayOnTheArea_data();
    void farSlopedLinesStayOnTheArea();
    void hostileLinesStayOnTheArea_data();
    void hostileLinesStayOnTheArea();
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

// The scales of the screens the program meets, as device pixels to the
// logical pixel.
const QList<double> kRatios{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// Why a line clipped at `ratio` would set a device pixel off the plot's area
// (its grid of ⌈199 · ratio⌉ device pixels, squares of the ratio rounded);
// empty when every pixel it sets lies on it.
QString pixelsOffTheArea(const std::optional<PixelSegment> &segment, double ratio) {
    if (!segment) {
        return {};
    }
    const int last = static_cast<int>(std::ceil(kSide * ratio)) - 1;
    const int side = std::max(1, static_cast<int>(std::nearbyint(ratio)));
    QString off;
    forEachLinePixel(*segment, [&](Pixel pixel) {
        const bool on = pixel.column >= 0 && pixel.row >= 0 && pixel.column + side - 1 <= last &&
                        pixel.row + side - 1 <= last;
        if (!on && off.isEmpty()) {
            off = QStringLiteral("the square at (%1, %2) reaches beyond 0 … %3")
                      .arg(pixel.column)
                      .arg(pixel.row)
                      .arg(last);
        }
    });
    return off;
}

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

void SurfaceMappingTest::linesAreClippedToTheArea_data() {
    QTest::addColumn<QList<double>>("ends");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<Pixel>("from");
    QTest::addColumn<Pixel>("to");

    QTest::newRow("x axis on the centre row")
        << QList<double>{-10, 0, 10, 0} << true << Pixel{0, 99} << Pixel{198, 99};
    QTest::newRow("y axis on the centre column")
        << QList<double>{0, 10, 0, -10} << true << Pixel{99, 0} << Pixel{99, 198};
    QTest::newRow("diagonal corner to corner")
        << QList<double>{-10, -10, 10, 10} << true << Pixel{0, 198} << Pixel{198, 0};
    QTest::newRow("one end far right, clipped at the edge")
        << QList<double>{0, 0, 1e300, 0} << true << Pixel{99, 99} << Pixel{198, 99};
    QTest::newRow("start far right, the near end kept exactly")
        << QList<double>{1e300, 0, 0, 0} << true << Pixel{198, 99} << Pixel{99, 99};
    QTest::newRow("largest doubles at both ends")
        << QList<double>{-kHuge, 0, kHuge, 0} << true << Pixel{0, 99} << Pixel{198, 99};
    QTest::newRow("steep line through the area, clipped at top and bottom")
        << QList<double>{-1, -20, 1, 20} << true << Pixel{94, 198} << Pixel{104, 0};
    QTest::newRow("along the right edge")
        << QList<double>{10, 10, 10, -10} << true << Pixel{198, 0} << Pixel{198, 198};
    QTest::newRow("a single point")
        << QList<double>{0, 0, 0, 0} << true << Pixel{99, 99} << Pixel{99, 99};
    QTest::newRow("above the area")
        << QList<double>{-10, 20, 10, 20} << false << Pixel{} << Pixel{};
    QTest::newRow("passing by a corner")
        << QList<double>{9, 12, 12, 9} << false << Pixel{} << Pixel{};
    QTest::newRow("NaN end") << QList<double>{0, 0, kNaN, 0} << false << Pixel{} << Pixel{};
    QTest::newRow("infinite end") << QList<double>{0, 0, 0, -kInf} << false << Pixel{} << Pixel{};
    // Sloped lines with one far end: the far end lies where the line meets
    // the edges, however large its coordinates. y = 2x meets the outer bottom
    // and top edges (y = ∓10.0505…) at x = ∓5.0252…, on columns 49.25 and
    // 148.75.
    QTest::newRow("y = 2x from the origin to far below")
        << QList<double>{0, 0, -1e18, -2e18} << true << Pixel{99, 99} << Pixel{49, 198};
    QTest::newRow("y = 2x from the origin to far above")
        << QList<double>{0, 0, 1e300, 2e300} << true << Pixel{99, 99} << Pixel{149, 0};
    // Both ends far off, but within a double's reach of a pixel: the
    // diagonal runs through the outer corners exactly, where rounding must
    // not push an end back and forth between two edges.
    QTest::newRow("diagonal with ends at ±1e10, through the outer corners")
        << QList<double>{-1e10, -1e10, 1e10, 1e10} << true << Pixel{0, 198} << Pixel{198, 0};
    QTest::newRow("y = 2x with ends at ±1e10")
        << QList<double>{-1e10, -2e10, 1e10, 2e10} << true << Pixel{49, 198} << Pixel{149, 0};
    // y = −x from far off to (1, −1), which lands on 108.9, 108.9.
    QTest::newRow("one far end, one near end kept exactly")
        << QList<double>{-1e18, 1e18, 1, -1} << true << Pixel{0, 0} << Pixel{109, 109};
    QTest::newRow("vertical with ends at ±1e300")
        << QList<double>{1, -1e300, 1, 1e300} << true << Pixel{109, 198} << Pixel{109, 0};
    // y rises by 0.1 over 2e18: it stays at 10.05 across the area, inside
    // the outer top edge at 10.0505…; 0.1 higher it misses the area.
    QTest::newRow("nearly level far line just inside the top edge")
        << QList<double>{-1e18, 10.0, 1e18, 10.1} << true << Pixel{0, 0} << Pixel{198, 0};
    QTest::newRow("nearly level far line just above the area")
        << QList<double>{-1e18, 10.1, 1e18, 10.2} << false << Pixel{} << Pixel{};
}

void SurfaceMappingTest::linesAreClippedToTheArea() {
    QFETCH(QList<double>, ends);
    QFETCH(bool, drawn);
    QFETCH(Pixel, from);
    QFETCH(Pixel, to);
    const auto segment = plotMapping().clipSegment(ends[0], ends[1], ends[2], ends[3]);
    QCOMPARE(segment.has_value(), drawn);
    if (drawn) {
        QCOMPARE(segment->from, from);
        QCOMPARE(segment->to, to);
    }
}

void SurfaceMappingTest::linesSetContiguousPixelsFromEndToEnd_data() {
    QTest::addColumn<Pixel>("from");
    QTest::addColumn<Pixel>("to");

    QTest::newRow("horizontal") << Pixel{0, 99} << Pixel{198, 99};
    QTest::newRow("vertical, upwards") << Pixel{99, 198} << Pixel{99, 0};
    QTest::newRow("diagonal") << Pixel{0, 198} << Pixel{198, 0};
    QTest::newRow("shallow, right to left") << Pixel{150, 10} << Pixel{3, 40};
    QTest::newRow("steep") << Pixel{10, 0} << Pixel{13, 150};
    QTest::newRow("single pixel") << Pixel{5, 5} << Pixel{5, 5};
}

void SurfaceMappingTest::linesSetContiguousPixelsFromEndToEnd() {
    QFETCH(Pixel, from);
    QFETCH(Pixel, to);
    std::vector<Pixel> pixels;
    forEachLinePixel(PixelSegment{from, to}, [&](Pixel pixel) { pixels.push_back(pixel); });

    const int dx = std::abs(to.column - from.column);
    const int dy = std::abs(to.row - from.row);
    QCOMPARE(pixels.size(), static_cast<std::size_t>(std::max(dx, dy) + 1));
    QCOMPARE(pixels.front(), from);
    QCOMPARE(pixels.back(), to);
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        // One step to a neighbour each time, never back.
        const int stepColumn = std::abs(pixels[i].column - pixels[i - 1].column);
        const int stepRow = std::abs(pixels[i].row - pixels[i - 1].row);
        QVERIFY(stepColumn <= 1 && stepRow <= 1 && stepColumn + stepRow > 0);
    }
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

void SurfaceMappingTest::linesLandOnTheFinerGrid_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<double>>("ends");
    QTest::addColumn<Pixel>("from");
    QTest::addColumn<Pixel>("to");

    // y = 2x clipped at the bottom and top edges: columns 49.25 and 148.75
    // logical, 98.5 and 297.5 device at 200 %, 73.875 and 223.125 at 150 %.
    QTest::newRow("200 %: y = 2x, far end below")
        << 2.0 << QList<double>{0, 0, -1e18, -2e18} << Pixel{198, 198} << Pixel{98, 396};
    QTest::newRow("200 %: y = 2x, far end above")
        << 2.0 << QList<double>{0, 0, 1e18, 2e18} << Pixel{198, 198} << Pixel{298, 0};
    QTest::newRow("150 %: y = 2x, far end below")
        << 1.5 << QList<double>{0, 0, -1e18, -2e18} << Pixel{148, 148} << Pixel{74, 297};
    QTest::newRow("150 %: y = 2x, far end above")
        << 1.5 << QList<double>{0, 0, 1e18, 2e18} << Pixel{148, 148} << Pixel{223, 0};
    // A line that ends on an edge pixel ends on the edge of the device grid,
    // where a point there need not: at 175 % the last logical pixel starts at
    // 346.5 device pixels, its point's square covers 346 and 347, and the grid
    // has 349. The far end on the right reaches the edge all the same.
    QTest::newRow("175 %: level line ending on the last column")
        << 1.75 << QList<double>{0, 5, 10, 5} << Pixel{173, 87} << Pixel{347, 87};
    QTest::newRow("175 %: level line running off the right")
        << 1.75 << QList<double>{0, 5, 1e300, 5} << Pixel{173, 87} << Pixel{347, 87};
    QTest::newRow("300 %: line from inside the first pixel, x = −9.96 on 0.396")
        << 3.0 << QList<double>{-9.96, 0, 0, 0} << Pixel{0, 297} << Pixel{297, 297};
}

void SurfaceMappingTest::linesLandOnTheFinerGrid() {
    QFETCH(double, ratio);
    QFETCH(QList<double>, ends);
    QFETCH(Pixel, from);
    QFETCH(Pixel, to);
    const SurfaceMapping mapping(-10.0, 10.0, 10.0, -10.0, kSide, kSide, ratio);
    const auto segment = mapping.clipSegment(ends[0], ends[1], ends[2], ends[3]);
    QVERIFY(segment.has_value());
    QCOMPARE(segment->from, from);
    QCOMPARE(segment->to, to);
}

void SurfaceMappingTest::axesReachEveryEdgeAtEveryScale_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("lastSquare");

    // The centre, pixel 99, on 99 · ratio rounded (halves to even); the last
    // square ends on the grid's last device pixel, ⌈199 · ratio⌉ − 1, which at
    // 175 % and 250 % lies beyond the last point's square (346 + 2 of 349,
    // 495 + 2 of 498).
    QTest::newRow("100 %: 199 pixels, squares of 1") << 1.0 << 99 << 198;
    QTest::newRow("125 %: 249 pixels, squares of 1") << 1.25 << 124 << 248;
    QTest::newRow("150 %: 299 pixels, squares of 2") << 1.5 << 148 << 297;
    QTest::newRow("175 %: 349 pixels, squares of 2") << 1.75 << 173 << 347;
    QTest::newRow("200 %: 398 pixels, squares of 2") << 2.0 << 198 << 396;
    QTest::newRow("250 %: 498 pixels, squares of 2") << 2.5 << 248 << 496;
    QTest::newRow("300 %: 597 pixels, squares of 3") << 3.0 << 297 << 594;
}

void SurfaceMappingTest::axesReachEveryEdgeAtEveryScale() {
    QFETCH(double, ratio);
    QFETCH(int, centre);
    QFETCH(int, lastSquare);
    const SurfaceMapping mapping(-10.0, 10.0, 10.0, -10.0, kSide, kSide, ratio);
    const auto xAxis = mapping.clipSegment(-10, 0, 10, 0);
    QVERIFY(xAxis.has_value());
    QCOMPARE(xAxis->from, (Pixel{0, centre}));
    QCOMPARE(xAxis->to, (Pixel{lastSquare, centre}));
    const auto yAxis = mapping.clipSegment(0, 10, 0, -10);
    QVERIFY(yAxis.has_value());
    QCOMPARE(yAxis->from, (Pixel{centre, 0}));
    QCOMPARE(yAxis->to, (Pixel{centre, lastSquare}));
    // The curve's points on the axes lie on them.
    QCOMPARE(mapping.pixelAt(-10, 0), std::optional(Pixel{0, centre}));
    QCOMPARE(mapping.pixelAt(0, 10), std::optional(Pixel{centre, 0}));
}

void SurfaceMappingTest::farSlopedLinesStayOnTheArea_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<double>>("ends");

    // Both ends so far off that a pixel is lost in their rounding: where the
    // clipped ends land is not promised, only that they land on the area.
    QTest::newRow("diagonal with ends at ±1e18") << 1.0 << QList<double>{-1e18, -1e18, 1e18, 1e18};
    QTest::newRow("the same, drawn the other way")
        << 1.0 << QList<double>{1e18, 1e18, -1e18, -1e18};
    QTest::newRow("diagonal with ends at ±1e300")
        << 1.0 << QList<double>{-1e300, -1e300, 1e300, 1e300};
    QTest::newRow("diagonal between the largest doubles")
        << 1.0 << QList<double>{-kHuge, -kHuge, kHuge, kHuge};
    QTest::newRow("y = 2x with ends at ±1e18") << 1.0 << QList<double>{-1e18, -2e18, 1e18, 2e18};
    QTest::newRow("far line far off the area")
        << 1.0 << QList<double>{-1e18, 1e18 + 4096, 1e18, -1e18 + 4096};
    QTest::newRow("200 %: far diagonal") << 2.0 << QList<double>{-1e18, -1e18, 1e18, 1e18};
    QTest::newRow("200 %: y = 2x") << 2.0 << QList<double>{-1e18, -2e18, 1e18, 2e18};
    QTest::newRow("150 %: y = 2x") << 1.5 << QList<double>{-1e18, -2e18, 1e18, 2e18};
    QTest::newRow("175 %: largest doubles crossing")
        << 1.75 << QList<double>{kHuge, -kHuge, -kHuge, kHuge};
    QTest::newRow("250 %: steep far line past a corner")
        << 2.5 << QList<double>{9.9, -1e300, 10.3, 1e300};
}

void SurfaceMappingTest::farSlopedLinesStayOnTheArea() {
    QFETCH(double, ratio);
    QFETCH(QList<double>, ends);
    const SurfaceMapping mapping(-10.0, 10.0, 10.0, -10.0, kSide, kSide, ratio);
    const QString off =
        pixelsOffTheArea(mapping.clipSegment(ends[0], ends[1], ends[2], ends[3]), ratio);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void SurfaceMappingTest::hostileLinesStayOnTheArea_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("span");
    // The plot's −10 … 10, and 0 … 1, where the largest doubles lie further
    // off in pixels.
    for (const double span : {20.0, 1.0}) {
        for (const double ratio : kRatios) {
            QTest::addRow("span %g, %d %%", span, static_cast<int>(std::lround(ratio * 100)))
                << ratio << span;
        }
    }
}

void SurfaceMappingTest::hostileLinesStayOnTheArea() {
    QFETCH(double, ratio);
    QFETCH(double, span);
    // Every line between these coordinates, near and far, on and off the
    // area, edges and the halves beyond them, the extremes of double and NaN.
    const std::vector<double> values{0.0,
                                     -0.0,
                                     10.0,
                                     -10.0,
                                     10.050505050505052,
                                     -10.1,
                                     3.3,
                                     1e15,
                                     -1e18,
                                     1e300,
                                     -kHuge,
                                     kHuge,
                                     std::numeric_limits<double>::denorm_min(),
                                     kInf,
                                     -kInf,
                                     kNaN};
    const SurfaceMapping mapping(-span / 2, span / 2, span / 2, -span / 2, kSide, kSide, ratio);
    int drawn = 0;
    for (const double x1 : values) {
        for (const double y1 : values) {
            for (const double x2 : values) {
                for (const double y2 : values) {
                    const auto segment = mapping.clipSegment(x1, y1, x2, y2);
                    drawn += segment.has_value() ? 1 : 0;
                    const QString off = pixelsOffTheArea(segment, ratio);
                    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("(%1, %2) to (%3, %4): %5")
                                                           .arg(x1)
                                                           .arg(y1)
                                                           .arg(x2)
                                                           .arg(y2)
                                                           .arg(off)));
                }
            }
        }
    }
    // Near lines among them are drawn.
    QVERIFY(drawn > 1000);
}

QTEST_GUILESS_MAIN(SurfaceMappingTest)
#include "parabix_mapping_test.moc"
