// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The main window from the keyboard and the menu bar: the focus order, Enter
// and Esc in the entry box, the menu items that switch windows, and the two
// ways of ending the program ("退出" and closing the window).

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Counts the close events a widget receives.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close) {
            ++closes;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class Form1KeyboardMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }

    void focusOrder_data();
    void focusOrder();
    void enterAndEscapeStartNothing();
    void menuItemSwitchesWindow_data();
    void menuItemSwitchesWindow();
    void endingClosesEveryWindow_data();
    void endingClosesEveryWindow();
};

void Form1KeyboardMenuTest::focusOrder_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("order");
    // clang-format off
    QTest::newRow("Tab: forward, wrapping round to 验证1") << Qt::KeyboardModifiers() << QStringList{"Command2", "Text1", "Picture1", "L1", "List1", "Command3", "Command1"};
    QTest::newRow("Shift+Tab: back, wrapping round to 验证1") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList{"Command3", "List1", "L1", "Picture1", "Text1", "Command2", "Command1"};
    // clang-format on
}

void Form1KeyboardMenuTest::focusOrder() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, order);
    KestrumDriver window;
    window.control(QStringLiteral("Command1"))->setFocus();
    VERIFY_WAITED(waitForFocus(window.control(QStringLiteral("Command1"))));
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        VERIFY_WAITED(waitForFocus(window.control(next)));
    }
}

void Form1KeyboardMenuTest::enterAndEscapeStartNothing() {
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    const MessageBoxSeen seen = runClosingMessageBox(
        [&window] {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(window.text1(), key);
            }
        },
        QStringLiteral("Enter, Enter on the keypad and Esc in Text1"));
    QVERIFY(!seen.shown);
    QVERIFY(window.results().isEmpty());
    QCOMPARE(window.text1()->text(), QStringLiteral("10"));
    QVERIFY(window.form1()->isVisible());
    QCOMPARE(QApplication::focusWidget(), window.text1());
}

void Form1KeyboardMenuTest::menuItemSwitchesWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("windowName");
    // clang-format off
    QTest::newRow("帮助 opens the Help window") << "vb4" << "Form3";
    QTest::newRow("关于 opens the About window") << "vb5" << "Form2";
    // clang-format on
}

void Form1KeyboardMenuTest::menuItemSwitchesWindow() {
    QFETCH(QString, action);
    QFETCH(QString, windowName);
    KestrumDriver window;
    window.chooseMenuItem(QStringLiteral("vb3"), action);
    QWidget *shown = KestrumDriver::topLevelWindow(windowName);
    QVERIFY(shown != nullptr);
    VERIFY_WAITED(waitUntil([shown] { return shown->isVisible(); },
                            windowName + QStringLiteral(" to be shown")));
    QVERIFY(!window.form1()->isVisible());
}

void Form1KeyboardMenuTest::endingClosesEveryWindow_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("退出 in the menu") << true;
    QTest::newRow("close button of the title bar") << false;
}

void Form1KeyboardMenuTest::endingClosesEveryWindow() {
    QFETCH(bool, fromMenu);
    KestrumDriver window;
    kestrum::Form1 *form = window.form1();
    // A Help window that exists but is hidden, as after "帮助" and "返回".
    QWidget *help = window.openFromMenu(QStringLiteral("vb4"));
    QVERIFY(help != nullptr);
    QCOMPARE(help, KestrumDriver::topLevelWindow(QStringLiteral("Form3")));
    help->hide();
    form->show();
    VERIFY_WAITED(makeWindowActive(form));
    CloseCounter helpCloses;
    help->installEventFilter(&helpCloses);

    // The program's own event loop runs until the program ends; should it
    // not end, the test stops the loop with another code.
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, form, [&window, form, fromMenu] {
        if (fromMenu) {
            window.chooseMenuItem(QStringLiteral("vb1"), QStringLiteral("vb2"));
        } else {
            sendCloseFromTitleBar(form);
        }
    });
    QTimer::singleShot(kWaitDeadlineMs, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!form->isVisible());
    QVERIFY(!help->isVisible());
    QCOMPARE(helpCloses.closes, 1);
}

QTEST_MAIN(Form1KeyboardMenuTest)
#include "kestrum_form1_keyboard_menu_test.moc"
