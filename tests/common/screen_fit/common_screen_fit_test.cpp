// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// A window taller than the screen, fitted with scroll bars that a style sheet
// makes thicker than the style's own: the window is widened by the bar it
// really gets, so that no horizontal scroll bar is needed.

#include "common/screen_fit/screen_fit.h"
#include "tests/support/gui_waits.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheScrollBarsItReallyGets_data();
    void takesTheScrollBarsItReallyGets();
};

void ScreenFitTest::takesTheScrollBarsItReallyGets_data() {
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("barWidth");
    QTest::newRow("the style's own bars")
        << QString() << qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QTest::newRow("bars made thicker by a style sheet")
        << QStringLiteral("QScrollBar:vertical { width: 23px; }") << 23;
}

void ScreenFitTest::takesTheScrollBarsItReallyGets() {
    QFETCH(QString, styleSheet);
    QFETCH(int, barWidth);
    qApp->setStyleSheet(styleSheet);
    QWidget window;
    const QSize full(300, window.screen()->availableGeometry().height() + 200);
    window.resize(full);
    fitWindowToScreen(&window, WindowGrowth::UpToFullSize);
    window.show();
    QVERIFY(makeWindowActive(&window));

    const auto *area = window.findChild<QScrollArea *>();
    QVERIFY(area != nullptr);
    QCOMPARE(area->verticalScrollBar()->width(), barWidth);
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(area->viewport()->width(), full.width());
    QVERIFY2(!area->horizontalScrollBar()->isVisible(), "a horizontal scroll bar");
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(ScreenFitTest)
#include "common_screen_fit_test.moc"
