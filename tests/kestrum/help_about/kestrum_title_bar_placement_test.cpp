// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Where the Help window goes when its stored place would put its title bar
// off the screen.
#include "kestrum/windows/title_bar_placement.h"

#include <QTest>

// Runs kestrum::keepTitleBarOnScreen over a table of wanted client positions, frame margins and
// usable screen areas, and compares the point it returns with the expected one exactly.
class TitleBarPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
};

void TitleBarPlacementTest::placement_data() {
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1280, 1024);
    // QMargins takes left, top, right, bottom, so the title bar is the 30 above the client; the
    // points in the rows are the client's corner, not the frame's.
    const QMargins titled(4, 30, 4, 4);
    // clang-format off
    QTest::newRow("no frame known: stored place kept") << QPoint(61, 10) << QMargins() << screen << QPoint(61, 10);
    QTest::newRow("title bar above the screen: down just enough") << QPoint(61, 10) << titled << screen << QPoint(61, 30);
    QTest::newRow("title bar on screen already: not moved") << QPoint(61, 100) << titled << screen << QPoint(61, 100);
    // The usable area starts at y 27, so the client's top is 27 + 30 = 57.
    QTest::newRow("panel along the top: below the panel") << QPoint(61, 10) << titled << QRect(0, 27, 1280, 997) << QPoint(61, 57);
    QTest::newRow("panel along the top, no frame: client below the panel") << QPoint(61, 10) << QMargins() << QRect(0, 27, 1280, 997) << QPoint(61, 27);
    QTest::newRow("wide left border off the screen: right just enough") << QPoint(61, 10) << QMargins(80, 30, 4, 4) << screen << QPoint(80, 30);
    QTest::newRow("second screen to the right: placed on it") << QPoint(1341, 10) << titled << QRect(1280, 0, 1024, 768) << QPoint(1341, 30);
    // 1280 - 4 (right border) - 330 (client width) = 946.
    QTest::newRow("past the right edge: left until the frame fits") << QPoint(1200, 10) << titled << screen << QPoint(946, 30);
    // Fitting the right edge would give 300 - 4 - 330 = -34; the left limit of 4 overrides it.
    QTest::newRow("screen narrower than the frame: left edge wins") << QPoint(61, 10) << titled << QRect(0, 0, 300, 200) << QPoint(4, 30);
    // Only the title bar has to show: it fills y 994 to 1023, with the client wholly below the
    // screen.
    QTest::newRow("below the screen: title bar brought up to the bottom") << QPoint(61, 2000) << titled << screen << QPoint(61, 1024);
    // clang-format on
}

void TitleBarPlacementTest::placement() {
    QFETCH(QPoint, wanted);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    // The expected 946 depends on the width 330 given here.
    QCOMPARE(kestrum::keepTitleBarOnScreen(wanted, QSize(330, 307), frame, available), placed);
}

QTEST_GUILESS_MAIN(TitleBarPlacementTest)
#include "kestrum_title_bar_placement_test.moc"
