// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// How a window's client area fits the room on its screen: the room left by
// the frame (and a stored position), the size and largest size of a window
// that scrolls, and the sizes a window keeps at a fractional scale.

#include "common/screen_fit/screen_fit_geometry.h"

#include <QTest>

// Tests three geometry functions with plain numbers, so no window or screen is needed. Each test
// slot bears the name of the function it checks, and its _data slot supplies the rows.
class ScreenFitGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void roomForClientArea_data();
    void roomForClientArea();
    void fitClientArea_data();
    void fitClientArea();
    void keptWindowSize_data();
    void keptWindowSize();
};

void ScreenFitGeometryTest::roomForClientArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<std::optional<QPoint>>("clientTopLeft");
    // An empty optional stands for a window without a stored position.
    QTest::addColumn<QSize>("room");

    const QRect screen(0, 0, 1024, 768);
    const QRect belowPanel(0, 32, 1024, 736);
    const QMargins frame(4, 30, 4, 4);
    QTest::newRow("no frame: the whole area")
        << screen << QMargins() << std::optional<QPoint>() << QSize(1024, 768);
    // The margins are left 4, top 30, right 4 and bottom 4: 1024 - 8 = 1016 and 768 - 34 = 734.
    QTest::newRow("frame taken off both ways")
        << screen << frame << std::optional<QPoint>() << QSize(1016, 734);
    QTest::newRow("panel at the top")
        << belowPanel << frame << std::optional<QPoint>() << QSize(1016, 702);
    QTest::newRow("second screen to the right")
        << QRect(1024, 0, 1366, 768) << frame << std::optional<QPoint>() << QSize(1358, 734);
    // Only the right and bottom borders still count, as the position is that of the client area:
    // 1024 - 4 - 61 = 959 and 768 - 4 - 40 = 724.
    QTest::newRow("stored position: from there to the far edges")
        << screen << frame << std::optional<QPoint>(QPoint(61, 40)) << QSize(959, 724);
    // A client top of 10 leaves no room for the 30 pixels above it, so the height is counted from
    // 30: 768 - 4 - 30 = 734.
    QTest::newRow("stored position under the title bar: moved down for it")
        << screen << frame << std::optional<QPoint>(QPoint(61, 10)) << QSize(959, 734);
    // The panel ends at 32 and the title bar needs 30 more, so the client area starts at 62: 768 -
    // 4 - 62 = 702.
    QTest::newRow("stored position under a panel")
        << belowPanel << frame << std::optional<QPoint>(QPoint(61, 10)) << QSize(959, 702);
    // The height would be 20 - 34 = -14 and is raised to 1; the width, 20 - 8 = 12, stays.
    QTest::newRow("no room at all: one pixel")
        << QRect(0, 0, 20, 20) << frame << std::optional<QPoint>() << QSize(12, 1);
}

void ScreenFitGeometryTest::roomForClientArea() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(std::optional<QPoint>, clientTopLeft);
    QFETCH(QSize, room);
    // The leading :: is needed: inside the class the bare name means the test slot, not the
    // function under test.
    QCOMPARE(::roomForClientArea(available, frame, clientTopLeft), room);
}

void ScreenFitGeometryTest::fitClientArea_data() {
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("largest");

    const QSize full(472, 650);
    QTest::newRow("fits with room to spare")
        << full << QSize(1024, 768) << 1.0 << true << full << full;
    QTest::newRow("fits exactly") << full << full << 1.0 << true << full << full;
    QTest::newRow("fits exactly at 1.5: as it is") << full << full << 1.5 << true << full << full;
    // The height 650 exceeds 614, so a 16-pixel bar widens the window to 472 + 16 = 488. The
    // largest size is the one at which all the content shows beside the bar.
    QTest::newRow("too tall: the vertical bar is added to the width")
        << full << QSize(819, 614) << 1.0 << false << QSize(488, 614) << QSize(488, 650);
    // The vertical bar makes the width 488, more than the 480 there is, so a horizontal bar
    // follows and the largest height becomes 650 + 16 = 666.
    QTest::newRow("too tall, and no room for the bar: both bars")
        << full << QSize(480, 600) << 1.0 << false << QSize(480, 600) << QSize(488, 666);
    QTest::newRow("one pixel too tall")
        << full << QSize(1024, 649) << 1.0 << false << QSize(488, 649) << QSize(488, 650);
    QTest::newRow("too wide: the horizontal bar is added to the height")
        << full << QSize(400, 768) << 1.0 << false << QSize(400, 666) << QSize(472, 666);
    // The reverse chain: the horizontal bar makes the height 666, more than 660, which brings in
    // the vertical bar as well.
    QTest::newRow("too wide, and no room for the bar: both bars")
        << full << QSize(400, 660) << 1.0 << false << QSize(400, 660) << QSize(488, 666);
    QTest::newRow("too large both ways")
        << full << QSize(320, 240) << 1.0 << false << QSize(320, 240) << QSize(488, 666);
    QTest::newRow("too tall at 1.5: a pixel more each way for the steps")
        << full << QSize(683, 496) << 1.5 << false << QSize(489, 496) << QSize(489, 651);
    QTest::newRow("too tall at 2: no more")
        << full << QSize(512, 384) << 2.0 << false << QSize(488, 384) << QSize(488, 650);
    // The extra pixel does not count when the bars are chosen: 488 fits the room, so no horizontal
    // bar comes and the largest height is 651, not 667.
    QTest::newRow("too tall at 1.5, the room a pixel short of the steps")
        << full << QSize(488, 496) << 1.5 << false << QSize(488, 496) << QSize(489, 651);
}

void ScreenFitGeometryTest::fitClientArea() {
    QFETCH(QSize, full);
    QFETCH(QSize, room);
    QFETCH(qreal, ratio);
    QFETCH(bool, fits);
    QFETCH(QSize, size);
    QFETCH(QSize, largest);
    const ClientAreaFit fit = ::fitClientArea(full, room, ScrollBarSize(16, 16), ratio);
    QCOMPARE(fit.fits, fits);
    QCOMPARE(fit.size, size);
    QCOMPARE(fit.largest, largest);
}

void ScreenFitGeometryTest::keptWindowSize_data() {
    QTest::addColumn<int>("wanted");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("kept");

    // Device pixels: the size times the ratio, rounded; a step of 2 at 1.5,
    // 1.75 and 2 may take one of them off.
    QTest::newRow("at 1: as it is") << 486 << 1.0 << 486;
    QTest::newRow("at 1.25, steps of one pixel: as it is") << 486 << 1.25 << 486;
    // 486 × 1.5 = 729, and 728 / 1.5 = 485.33 reads back as 485, a pixel short. Asking for 487
    // leaves at least 486 after the step.
    QTest::newRow("at 1.5, 729 device pixels, 728 read back as 485: one more") << 486 << 1.5 << 487;
    QTest::newRow("at 1.5, 728 device pixels, 727 still 485") << 485 << 1.5 << 485;
    QTest::newRow("at 1.5, 963 device pixels: one more") << 642 << 1.5 << 643;
    // 850 / 1.75 = 485.71 still rounds to 486, so nothing is added although the device size may
    // lose a pixel.
    QTest::newRow("at 1.75, 851 device pixels, 850 still 486") << 486 << 1.75 << 486;
    QTest::newRow("at 1.75, 700 device pixels, 699 read back as 399: one more")
        << 400 << 1.75 << 401;
    QTest::newRow("at 2: as it is") << 486 << 2.0 << 486;
}

void ScreenFitGeometryTest::keptWindowSize() {
    QFETCH(int, wanted);
    QFETCH(qreal, ratio);
    QFETCH(int, kept);
    // The same number is tried as width and as height, since each direction has to be corrected by
    // itself.
    QCOMPARE(::keptWindowSize(QSize(wanted, 300), ratio).width(), kept);
    QCOMPARE(::keptWindowSize(QSize(300, wanted), ratio).height(), kept);
}

QTEST_GUILESS_MAIN(ScreenFitGeometryTest)
#include "common_screen_fit_geometry_test.moc"
