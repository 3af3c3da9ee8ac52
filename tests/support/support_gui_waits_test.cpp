// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The waiting of the GUI tests on a busy machine: a message box is read and
// closed however late in the click it appears, a click without a box returns
// without one, the window system's doings show after a round trip, and a failed
// wait names the random run and leaves no box or menu open.

#include "tests/support/gui_test_support.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <xcb/xcb.h>
#endif

namespace {

// How the handler of the button opens its box.
enum class BoxWay {
    AtOnce,
    // Busy for a second, as on a loaded machine, then a pass of the event
    // loop before the box exists: the shortest time in which a reading that
    // gives up after 1,000 ms (as the tests' once did) misses the box.
    AfterBusyWhile,
    // Opened without waiting in it: the click returns while it is open.
    WithoutWaiting,
};

} // namespace

Q_DECLARE_METATYPE(BoxWay)

class GuiWaitsTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxIsReadAndClosed_data();
    void messageBoxIsReadAndClosed();
    void clickWithoutBoxReturnsWithoutOne();
    void roundTripShowsWhatTheServerDid();
    // Notes a random run for the rest of the program: runs last.
    void failedWaitNamesRunAndClosesWhatIsOpen();
};

void GuiWaitsTest::messageBoxIsReadAndClosed_data() {
    QTest::addColumn<BoxWay>("way");
    QTest::newRow("box at once") << BoxWay::AtOnce;
    QTest::newRow("box after 1 s of work and an event loop pass in the click")
        << BoxWay::AfterBusyWhile;
    QTest::newRow("box left open when the click returns") << BoxWay::WithoutWaiting;
}

void GuiWaitsTest::messageBoxIsReadAndClosed() {
    QFETCH(BoxWay, way);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto *button = new QPushButton(QStringLiteral("验证1"), &window);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kestrum"), QStringLiteral("请重新输入"),
                    QMessageBox::NoButton, &window);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    bool returned = false;
    connect(button, &QPushButton::clicked, &window, [&] {
        if (way == BoxWay::AfterBusyWhile) {
            QThread::msleep(1000);
            QCoreApplication::processEvents();
        }
        if (way == BoxWay::WithoutWaiting) {
            box.open();
        } else {
            box.exec();
        }
        returned = true;
    });
    window.show();
    VERIFY_WAITED(makeWindowActive(&window));
    // Should the box stay open all the same, this closes it, so that the test
    // fails rather than hangs.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { closeModalsAndPopups(); });
    guard.start(2 * kWaitDeadlineMs);

    const MessageBoxSeen seen =
        runClosingMessageBox([button] { QTest::mouseClick(button, Qt::LeftButton); },
                             QStringLiteral("the click on the button"));
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("请重新输入"));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
    QVERIFY(returned);
    QVERIFY(!box.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void GuiWaitsTest::clickWithoutBoxReturnsWithoutOne() {
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("初始化"), &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, &window, [&clicks] { ++clicks; });
    window.show();
    VERIFY_WAITED(makeWindowActive(&window));
    const MessageBoxSeen seen =
        runClosingMessageBox([button] { QTest::mouseClick(button, Qt::LeftButton); },
                             QStringLiteral("the click on the button"));
    QVERIFY(!seen.shown);
    QCOMPARE(clicks, 1);
}

void GuiWaitsTest::roundTripShowsWhatTheServerDid() {
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(200, 100);
    window.show();
    VERIFY_WAITED(waitUntilExposed(&window));
#ifdef Q_OS_WIN
    // A click on the maximise button of the title bar, as the window system
    // queues it: Qt learns of it only from the window's messages.
    PostMessageW(reinterpret_cast<HWND>(window.winId()), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    VERIFY_WAITED(waitForWindowSystem(&window));
    QVERIFY(window.isMaximized());
#else
    // A resize by another X client, as a window manager makes one: Qt learns
    // of it only from the server.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 != nullptr);
    const std::uint32_t size[] = {300, 150};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    VERIFY_WAITED(waitForWindowSystem(&window));
    QCOMPARE(window.size(), QSize(300, 150));
#endif
}

void GuiWaitsTest::failedWaitNamesRunAndClosesWhatIsOpen() {
    noteRandomRunSeed("EXAMPLE_RANDOM_SEED", 4242);
    noteRandomRunStep(17);
    const QString message = failedWaitMessage(QStringLiteral("the menu vb3 to open"));
    QVERIFY2(message.contains(QStringLiteral("for the menu vb3 to open")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("seed 4242 (EXAMPLE_RANDOM_SEED=4242")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("step 17")), qPrintable(message));

    // A modal box and, over it, a popup menu, both open when the wait fails.
    QWidget window;
    window.show();
    VERIFY_WAITED(waitUntilExposed(&window));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kestrum"), QStringLiteral("请重新输入"),
                    QMessageBox::Ok, &window);
    box.open();
    QMenu menu;
    menu.addAction(QStringLiteral("帮助"));
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    QCOMPARE(QApplication::activePopupWidget(), &menu);
    QCOMPARE(QApplication::activeModalWidget(), &box);

    QEXPECT_FAIL("", "the wait fails on purpose", Continue);
    failWait(QStringLiteral("the test's own box"));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!box.isVisible());
    QVERIFY(!menu.isVisible());
}

QTEST_MAIN(GuiWaitsTest)
#include "support_gui_waits_test.moc"
