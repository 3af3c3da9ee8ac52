// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/results/results_view.h"
#include "kestrum/windows/form1.h"
#include "tests/support/gui_test_support.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWidgetList>

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

// How a user reaches a menu item: clicking, or with Alt, the arrow keys and Enter.
enum class MenuWay { Mouse, Keyboard };

// One running Kestrum as main() starts it (Form1 created, then Load), worked
// the way a user works it: typing into the entry box, clicking buttons and
// menu items, and going back from the Help and About windows.
class KestrumDriver {
public:
    // Creates Form1, runs its Load and waits until it is active.
    KestrumDriver();
    ~KestrumDriver();
    KestrumDriver(const KestrumDriver &) = delete;
    KestrumDriver &operator=(const KestrumDriver &) = delete;

    [[nodiscard]] kestrum::Form1 *form1() const { return form1_.get(); }
    [[nodiscard]] QLineEdit *text1() const;
    [[nodiscard]] kestrum::ResultsView *l1() const;
    [[nodiscard]] QListWidget *list1() const;
    [[nodiscard]] QPushButton *button(const QString &name) const;
    // The control of Form1 with this name, any kind.
    [[nodiscard]] QWidget *control(const QString &name) const;

    // Replaces the entry box's text by typing `text` into it.
    void type(const QString &text);
    // Clicks the button with the mouse; fails the test if a message box opens.
    void click(const QString &buttonName);
    // Clicks the button and reads and closes the message box it opens.
    MessageBoxSeen clickExpectingMessage(const QString &buttonName);

    // Opens the menu of the menu bar and clicks its item, both with the mouse;
    // or from the keyboard: Alt alone puts the menu bar under the keyboard,
    // the arrow keys go to the menu, open it and go to the item, and Enter
    // chooses it.
    void chooseMenuItem(const QString &menuName, const QString &actionName,
                        MenuWay way = MenuWay::Mouse);
    // Chooses the item of "使用说明" (vb4 "帮助" or vb5 "关于") and returns the
    // window then visible, once it has replaced Form1 on the screen; nullptr
    // unless exactly one window is visible.
    QWidget *openFromMenu(const QString &actionName, MenuWay way = MenuWay::Mouse);
    // Clicks the "返回" button of a secondary window and waits for Form1.
    void clickBack(QWidget *secondary);
    // The window of this name as a user reaches it: Form1 as it is, Form3
    // ("帮助") or Form2 ("关于") chosen from the menu; nullptr if that failed.
    QWidget *openWindow(const QString &name, MenuWay way = MenuWay::Mouse);
    // Clicks "返回" on every secondary window that is visible, as a test's
    // cleanup does after a failure left one up; shows Form1 if none is.
    void backToForm1();

    // Every line of the results list, in order; their number; one of them.
    [[nodiscard]] QStringList results() const;
    [[nodiscard]] int resultCount() const;
    [[nodiscard]] QString resultLine(int row) const;
    // Every item of the preset list, in order.
    [[nodiscard]] QStringList presetItems() const;

    // The program's top-level window of this name, nullptr while it has none.
    [[nodiscard]] static QWidget *topLevelWindow(const QString &name);
    // The top-level windows of the program that are visible now.
    [[nodiscard]] static QWidgetList visibleWindows();
    // Waits until the window system has taken `hidden` off the screen and put
    // `shown` on it, as it does between two clicks of a user, and then makes
    // `shown` the active window, as a window manager does.
    static void waitForSwitch(QWidget *hidden, QWidget *shown);
    // Presses and releases the key where the keyboard sends it: to the open
    // popup menu, else to the focused control.
    static void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    std::unique_ptr<kestrum::Form1> form1_;
};

// A named control of a window, ending the test program if it is missing.
template <typename T> T *control(const QWidget *window, const QString &name) {
    auto *found = window->findChild<T *>(name);
    if (found == nullptr) {
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    }
    return found;
}
