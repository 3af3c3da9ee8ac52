// How a window's client area fits the room on its screen: the room left by
// the frame (and a stored position), and the size and largest size of a
// window that scrolls.

#include "common/startup/screen_fit_geometry.h"

#include <QTest>

// Both tests are pure arithmetic on rectangles and sizes: each data row gives the inputs and the
// expected result, and the slot of the same name makes one call and compares.
class ScreenFitGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void roomForClientArea_data();
    void roomForClientArea();
    void fitClientArea_data();
    void fitClientArea();
};

void ScreenFitGeometryTest::roomForClientArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    // An empty optional stands for a window without a stored position.
    QTest::addColumn<std::optional<QPoint>>("clientTopLeft");
    QTest::addColumn<QSize>("room");

    const QRect screen(0, 0, 1024, 768);
    const QRect belowPanel(0, 32, 1024, 736);
    // The order is left, top, right, bottom, so a frame takes 8 from the width and 34 from the
    // height: 1024x768 leaves 1016x734.
    const QMargins frame(4, 30, 4, 4);
    QTest::newRow("no frame: the whole area")
        << screen << QMargins() << std::optional<QPoint>() << QSize(1024, 768);
    QTest::newRow("frame taken off both ways")
        << screen << frame << std::optional<QPoint>() << QSize(1016, 734);
    QTest::newRow("panel at the top")
        << belowPanel << frame << std::optional<QPoint>() << QSize(1016, 702);
    QTest::newRow("second screen to the right")
        << QRect(1024, 0, 1366, 768) << frame << std::optional<QPoint>() << QSize(1358, 734);
    // The left and top margins lie outside the stored client corner, so only the right and bottom
    // ones are taken off: 1024-61-4=959 and 768-40-4=724.
    QTest::newRow("stored position: from there to the far edges")
        << screen << frame << std::optional<QPoint>(QPoint(61, 40)) << QSize(959, 724);
    // The client area cannot start above 30, the height of the top margin, so y goes from 10 to 30
    // and 768-30-4=734 remains; x stays at 61.
    QTest::newRow("stored position under the title bar: moved down for it")
        << screen << frame << std::optional<QPoint>(QPoint(61, 10)) << QSize(959, 734);
    // Here the top margin starts below the panel, at 32, so the client area starts at 62:
    // 768-62-4=702.
    QTest::newRow("stored position under a panel")
        << belowPanel << frame << std::optional<QPoint>(QPoint(61, 10)) << QSize(959, 702);
    // The height would be 20-34=-14 and is raised to 1; the width, 20-8=12, stays as it is.
    QTest::newRow("no room at all: one pixel")
        << QRect(0, 0, 20, 20) << frame << std::optional<QPoint>() << QSize(12, 1);
}

void ScreenFitGeometryTest::roomForClientArea() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(std::optional<QPoint>, clientTopLeft);
    QFETCH(QSize, room);
    // The leading :: is needed: inside the class the plain name means the test slot, which hides
    // the function under test.
    QCOMPARE(::roomForClientArea(available, frame, clientTopLeft), room);
}

void ScreenFitGeometryTest::fitClientArea_data() {
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("largest");

    const QSize full(472, 650);
    QTest::newRow("fits with room to spare") << full << QSize(1024, 768) << true << full << full;
    QTest::newRow("fits exactly") << full << full << true << full << full;
    // With a bar of 16 the width becomes 472+16=488, which the room allows. The largest size keeps
    // the full height, as no horizontal bar is needed.
    QTest::newRow("too tall: the vertical bar is added to the width")
        << full << QSize(819, 614) << false << QSize(488, 614) << QSize(488, 650);
    // The widened 488 exceeds the room's 480, so a horizontal bar is needed too and the largest
    // height grows to 650+16=666.
    QTest::newRow("too tall, and no room for the bar: both bars")
        << full << QSize(480, 600) << false << QSize(480, 600) << QSize(488, 666);
    QTest::newRow("one pixel too tall")
        << full << QSize(1024, 649) << false << QSize(488, 649) << QSize(488, 650);
    QTest::newRow("too wide: the horizontal bar is added to the height")
        << full << QSize(400, 768) << false << QSize(400, 666) << QSize(472, 666);
    // The same chain the other way round: 650+16=666 exceeds 660, which brings in the vertical bar
    // and a largest width of 488.
    QTest::newRow("too wide, and no room for the bar: both bars")
        << full << QSize(400, 660) << false << QSize(400, 660) << QSize(488, 666);
    QTest::newRow("too large both ways")
        << full << QSize(320, 240) << false << QSize(320, 240) << QSize(488, 666);
}

void ScreenFitGeometryTest::fitClientArea() {
    QFETCH(QSize, full);
    QFETCH(QSize, room);
    QFETCH(bool, fits);
    QFETCH(QSize, size);
    QFETCH(QSize, largest);
    // The bar thickness is fixed at 16, so the expected sizes do not depend on the style in use.
    const ClientAreaFit fit = ::fitClientArea(full, room, 16);
    QCOMPARE(fit.fits, fits);
    QCOMPARE(fit.size, size);
    QCOMPARE(fit.largest, largest);
}

QTEST_GUILESS_MAIN(ScreenFitGeometryTest)
#include "common_screen_fit_geometry_test.moc"
