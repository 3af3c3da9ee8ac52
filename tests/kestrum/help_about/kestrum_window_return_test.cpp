// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Kestrum's three windows come back as the user left them after a trip to
// another one: the keyboard focus on the control that had it, and the window
// where the user put it. Through the real windows, with real clicks and keys,
// on a bare X server and again under a window manager (TEST_WINDOW_MANAGER
// names it), which places the windows and closes them for the title bar and
// for Alt+F4.
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/x11_client_message.h"
#include "tests/support/x11_window_place.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// How the user leaves a secondary window for the main window.
enum class Back {
    // A mouse click on "返回".
    Click,
    // Space on "返回", reached with Tab.
    Key,
    // The close button of the title bar: the window manager, or without one
    // the test, sends WM_DELETE_WINDOW.
    TitleBar,
    // Alt+F4, which only a window manager turns into WM_DELETE_WINDOW.
    AltF4,
};

QString windowManager() {
    return qEnvironmentVariable("TEST_WINDOW_MANAGER");
}

QString nameOf(const QWidget *widget) {
    return widget != nullptr ? widget->objectName() : QStringLiteral("nothing");
}

// Runs xdotool, which acts as another X client does (a window manager, or the
// user's mouse and keyboard through XTEST), and waits until it has sent all.
bool xdotool(const QStringList &arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(kWaitDeadlineMs) || tool.exitCode() != 0) {
        failWait(
            QStringLiteral("xdotool %1 (%2)")
                .arg(arguments.join(u' '), QString::fromLocal8Bit(tool.readAllStandardError())));
        return false;
    }
    return true;
}

QString number(int value) {
    return QString::number(value);
}

} // namespace

Q_DECLARE_METATYPE(Back)
Q_DECLARE_METATYPE(MenuWay)

class WindowReturnTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void focusComesBack_data();
    void focusComesBack();
    void typingAfterReturnLandsInText1_data();
    void typingAfterReturnLandsInText1();
    void placeComesBack_data();
    void placeComesBack();

private:
    // Goes from the secondary window back to Form1 the given way.
    void goBack(QWidget *secondary, Back way);
    // Moves the keyboard focus with Tab, as a user does, until it is on the
    // control of this name in the active window.
    void tabTo(const QString &name);
    // Moves the window by this much from outside the program, as its user
    // does through the window manager.
    void moveAsUser(QWidget *window, QPoint by);
    // Resizes the window to this size the same way.
    void resizeAsUser(QWidget *window, QSize size);

    std::unique_ptr<KestrumDriver> driver_;
};

void WindowReturnTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
    if (!windowManager().isEmpty()) {
        // The runner has started the window manager: it frames the windows.
        QVERIFY2(!driver_->form1()->windowHandle()->frameMargins().isNull(),
                 qPrintable(windowManager() + QStringLiteral(" gave Form1 no frame")));
    }
}

void WindowReturnTest::cleanup() {
    driver_->backToForm1();
}

void WindowReturnTest::cleanupTestCase() {
    driver_.reset();
}

void WindowReturnTest::goBack(QWidget *secondary, Back way) {
    switch (way) {
    case Back::Click:
        driver_->clickBack(secondary);
        return;
    case Back::Key:
        tabTo(QStringLiteral("Command1"));
        KestrumDriver::pressKey(Qt::Key_Space);
        break;
    case Back::TitleBar:
        if (windowManager().isEmpty()) {
            sendCloseFromTitleBar(secondary);
        } else {
            askWindowManagerToClose(secondary);
        }
        break;
    case Back::AltF4:
        // Alt+F4 closes the window that openbox takes as the active one.
        // openbox may still be busy with the window's coming (its mapping and
        // the requests to focus it) when the program already has the
        // keyboard, and a key pressed then can close nothing: it is pressed
        // once openbox is done with all that came before, as a user presses
        // it on a window that has come up.
        QVERIFY(waitForWindowManager());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
        break;
    }
    KestrumDriver::waitForSwitch(secondary, driver_->form1());
}

void WindowReturnTest::tabTo(const QString &name) {
    // Every window has fewer controls than this in its keyboard order.
    constexpr int kMostSteps = 12;
    for (int step = 0; step < kMostSteps && nameOf(QApplication::focusWidget()) != name; ++step) {
        KestrumDriver::pressKey(Qt::Key_Tab);
    }
    QCOMPARE(nameOf(QApplication::focusWidget()), name);
}

void WindowReturnTest::moveAsUser(QWidget *window, QPoint by) {
    const QPoint to = window->geometry().topLeft() + by;
    // Another X client moves the window: under a window manager it asks the
    // window manager, which moves the frame as it does at the end of a drag;
    // without one it moves the window itself. Either way the program only
    // learns of it from the window system.
    QVERIFY(xdotool({QStringLiteral("windowmove"), number(int(window->winId())), number(to.x()),
                     number(to.y())}));
    VERIFY_WAITED(waitUntil([window, to] { return window->geometry().topLeft() == to; },
                            QStringLiteral("%1 to be moved by the user to %2,%3")
                                .arg(window->objectName(), number(to.x()), number(to.y()))));
}

void WindowReturnTest::resizeAsUser(QWidget *window, QSize size) {
    QVERIFY(xdotool({QStringLiteral("windowsize"), number(int(window->winId())),
                     number(size.width()), number(size.height())}));
    VERIFY_WAITED(
        waitUntil([window, size] { return window->size() == size; },
                  QStringLiteral("%1 to be resized by the user to %2 x %3")
                      .arg(window->objectName(), number(size.width()), number(size.height()))));
}

void WindowReturnTest::focusComesBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<MenuWay>("there");
    QTest::addColumn<Back>("back");
    const auto mouse = MenuWay::Mouse;
    const auto keys = MenuWay::Keyboard;
    const QString help = QStringLiteral("Form3");
    const QString about = QStringLiteral("Form2");
    // clang-format off
    // The main window's controls, in its keyboard order from the entry box.
    QTest::newRow("Form1 Text1, help by mouse, 返回 clicked") << QStringLiteral("Form1") << QStringLiteral("Text1") << help << mouse << Back::Click;
    QTest::newRow("Form1 Text1, help by keys, 返回 by key") << QStringLiteral("Form1") << QStringLiteral("Text1") << help << keys << Back::Key;
    QTest::newRow("Form1 Text1, about by mouse, title bar") << QStringLiteral("Form1") << QStringLiteral("Text1") << about << mouse << Back::TitleBar;
    QTest::newRow("Form1 Text1, about by keys, Alt+F4") << QStringLiteral("Form1") << QStringLiteral("Text1") << about << keys << Back::AltF4;
    QTest::newRow("Form1 Picture1, help by keys, title bar") << QStringLiteral("Form1") << QStringLiteral("Picture1") << help << keys << Back::TitleBar;
    QTest::newRow("Form1 L1, about by mouse, 返回 by key") << QStringLiteral("Form1") << QStringLiteral("L1") << about << mouse << Back::Key;
    QTest::newRow("Form1 List1, help by mouse, Alt+F4") << QStringLiteral("Form1") << QStringLiteral("List1") << help << mouse << Back::AltF4;
    QTest::newRow("Form1 验证2, about by keys, 返回 clicked") << QStringLiteral("Form1") << QStringLiteral("Command3") << about << keys << Back::Click;
    QTest::newRow("Form1 验证1, help by mouse, title bar") << QStringLiteral("Form1") << QStringLiteral("Command1") << help << mouse << Back::TitleBar;
    QTest::newRow("Form1 初始化, about by keys, 返回 clicked") << QStringLiteral("Form1") << QStringLiteral("Command2") << about << keys << Back::Click;
    // The secondary windows, left and opened again the same way.
    QTest::newRow("Form3 Text1, by mouse, title bar") << help << QStringLiteral("Text1") << help << mouse << Back::TitleBar;
    QTest::newRow("Form3 Text1, by keys, Alt+F4") << help << QStringLiteral("Text1") << help << keys << Back::AltF4;
    QTest::newRow("Form3 返回, by keys, 返回 by key") << help << QStringLiteral("Command1") << help << keys << Back::Key;
    QTest::newRow("Form2 Text1, by keys, title bar") << about << QStringLiteral("Text1") << about << keys << Back::TitleBar;
    QTest::newRow("Form2 返回, by mouse, 返回 clicked") << about << QStringLiteral("Command1") << about << mouse << Back::Click;
    // clang-format on
}

void WindowReturnTest::focusComesBack() {
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(QString, secondary);
    QFETCH(MenuWay, there);
    QFETCH(Back, back);
    if (back == Back::AltF4 && windowManager().isEmpty()) {
        QSKIP("Alt+F4 closes a window only through a window manager");
    }
    // Every trip starts from the entry box, as the program opens.
    QTest::mouseClick(driver_->text1(), Qt::LeftButton);
    if (window == QLatin1String("Form1")) {
        tabTo(focused);
        QWidget *control = QApplication::focusWidget();
        QWidget *other = driver_->openWindow(secondary, there);
        QVERIFY(other != nullptr);
        goBack(other, back);
        QCOMPARE(nameOf(QApplication::focusWidget()), focused);
        QCOMPARE(QApplication::focusWidget(), control);
        return;
    }
    QWidget *other = driver_->openWindow(window, there);
    QVERIFY(other != nullptr);
    auto *box = control<QPlainTextEdit>(other, QStringLiteral("Text1"));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    tabTo(focused);
    QWidget *control = QApplication::focusWidget();
    goBack(other, back);
    QCOMPARE(driver_->openWindow(window, there), other);
    QCOMPARE(nameOf(QApplication::focusWidget()), focused);
    QCOMPARE(QApplication::focusWidget(), control);
}

void WindowReturnTest::typingAfterReturnLandsInText1_data() {
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<MenuWay>("there");
    QTest::newRow("帮助 by mouse") << QStringLiteral("Form3") << MenuWay::Mouse;
    QTest::newRow("帮助 by keys") << QStringLiteral("Form3") << MenuWay::Keyboard;
    QTest::newRow("关于 by mouse") << QStringLiteral("Form2") << MenuWay::Mouse;
}

void WindowReturnTest::typingAfterReturnLandsInText1() {
    QFETCH(QString, secondary);
    QFETCH(MenuWay, there);
    driver_->type(QStringLiteral("12"));
    // Twice there and back: a step at each trip would show by the second.
    for (int trip = 0; trip < 2; ++trip) {
        QWidget *other = driver_->openWindow(secondary, there);
        QVERIFY(other != nullptr);
        driver_->clickBack(other);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("34"));
    QCOMPARE(driver_->text1()->text(), QStringLiteral("1234"));
}

void WindowReturnTest::placeComesBack_data() {
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<bool>("resized");
    // clang-format off
    QTest::newRow("Form1 moved, trip to 关于") << QStringLiteral("Form1") << QStringLiteral("Form2") << false;
    QTest::newRow("Form1 moved, trip to 帮助") << QStringLiteral("Form1") << QStringLiteral("Form3") << false;
    QTest::newRow("关于 moved") << QStringLiteral("Form2") << QStringLiteral("Form2") << false;
    QTest::newRow("帮助 moved") << QStringLiteral("Form3") << QStringLiteral("Form3") << false;
    // Only on a screen too small for it, where it scrolls and can be resized.
    QTest::newRow("Form1 moved and resized, trip to 关于") << QStringLiteral("Form1") << QStringLiteral("Form2") << true;
    // clang-format on
}

void WindowReturnTest::placeComesBack() {
    QFETCH(QString, moved);
    QFETCH(QString, secondary);
    QFETCH(bool, resized);
    QWidget *window = driver_->openWindow(moved);
    QVERIFY(window != nullptr);
    if (resized) {
        if (window->minimumSize() == window->maximumSize()) {
            QSKIP("the window has one size on this screen");
        }
        resizeAsUser(window, window->size() - QSize(40, 30));
    }
    // Down and to the right.
    moveAsUser(window, QPoint(37, 29));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect placed = window->geometry();
    QCOMPARE(x11ClientGeometry(window), placed);

    if (window == driver_->form1()) {
        QWidget *other = driver_->openWindow(secondary);
        QVERIFY(other != nullptr);
        driver_->clickBack(other);
    } else {
        driver_->clickBack(window);
        QCOMPARE(driver_->openWindow(moved), window);
    }
    VERIFY_WAITED(waitForWindowSystem(window));
    QCOMPARE(window->geometry(), placed);
    // What the X server shows, and what the window asks a window manager for.
    QCOMPARE(x11ClientGeometry(window), placed);
    const std::optional<QPoint> requested = x11RequestedPlace(window);
    QVERIFY2(requested.has_value(), "the window leaves its place to the window manager");
    QCOMPARE(*requested, placed.topLeft());
}

QTEST_MAIN(WindowReturnTest)
#include "kestrum_window_return_test.moc"
