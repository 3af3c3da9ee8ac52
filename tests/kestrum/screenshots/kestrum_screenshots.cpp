// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Pictures of Kestrum's three windows, as a user sees them: the main window
// at start and after three listings, the Help and the About window. At 200 %
// scaling (QT_SCALE_FACTOR=2) the names end in _200_percent.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/save_picture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

class KestrumScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void mainWindow();
    void widestLine();
    void helpAndAbout_data();
    void helpAndAbout();
};

void KestrumScreenshots::mainWindow() {
    KestrumDriver window;
    savePicture(window.form1(), QStringLiteral("kestrum_form1_start"));
    for (const char *entry : {"10", "8"}) {
        window.type(QString::fromLatin1(entry));
        window.click(QStringLiteral("Command1"));
    }
    window.type(QStringLiteral("95"));
    window.click(QStringLiteral("Command3"));
    QCOMPARE(window.resultCount(), 5);
    savePicture(window.form1(), QStringLiteral("kestrum_form1_results"));
}

// The last line of 16777216, the widest the list shows, current in L1;
// kestrum_results_whole_lines_test checks in pixels that it is drawn whole.
void KestrumScreenshots::widestLine() {
    KestrumDriver window;
    window.type(QStringLiteral("16777216"));
    window.click(QStringLiteral("Command1"));
    QAbstractItemView *view = window.l1();
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->indexAt(QPoint(10, 10)).data().toString(),
             QStringLiteral(" 16777216= 8388593+ 8388623"));
    savePicture(window.form1(), QStringLiteral("kestrum_form1_widest_line"));
}

void KestrumScreenshots::helpAndAbout_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("picture");
    QTest::newRow("help") << QStringLiteral("vb4") << QStringLiteral("kestrum_help");
    QTest::newRow("about") << QStringLiteral("vb5") << QStringLiteral("kestrum_about");
}

void KestrumScreenshots::helpAndAbout() {
    QFETCH(QString, action);
    QFETCH(QString, picture);
    KestrumDriver window;
    QWidget *secondary = window.openFromMenu(action);
    QVERIFY(secondary != nullptr);
    savePicture(secondary, picture);
    window.clickBack(secondary);
}

QTEST_MAIN(KestrumScreenshots)
#include "kestrum_screenshots.moc"
