// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/support/kestrum_driver.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// The program's top-level windows for which `wanted` holds, in Qt's order.
QWidgetList topLevelWindowsWhere(const std::function<bool(const QWidget *)> &wanted) {
    QWidgetList found;
    // Qt lists hidden windows and popups such as open menus here too, so each caller's predicate
    // must settle whether visibility matters.
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        if (wanted(window)) {
            found << window;
        }
    }
    return found;
}

} // namespace

KestrumDriver::KestrumDriver() : form1_(std::make_unique<kestrum::Form1>()) {
    form1_->Form_Load();
    // Comes last because pressKey sends keys to the focused control, and there is none while no
    // window of the program is active.
    makeWindowActive(form1_.get());
}

// Deletes Form1 and its child controls with it, so pointers from form1(), text1() and the other
// accessors must not outlive the driver.
KestrumDriver::~KestrumDriver() = default;

QWidget *KestrumDriver::control(const QString &name) const {
    // The leading :: is needed: inside the class, the member of the same name hides the free
    // template. That template ends the program on a missing name, so the result is never null.
    return ::control<QWidget>(form1_.get(), name);
}

QLineEdit *KestrumDriver::text1() const {
    return ::control<QLineEdit>(form1_.get(), QStringLiteral("Text1"));
}

kestrum::ResultsView *KestrumDriver::l1() const {
    return ::control<kestrum::ResultsView>(form1_.get(), QStringLiteral("L1"));
}

QListWidget *KestrumDriver::list1() const {
    return ::control<QListWidget>(form1_.get(), QStringLiteral("List1"));
}

QPushButton *KestrumDriver::button(const QString &name) const {
    // The name must belong to a QPushButton; another kind of control with that name counts as
    // missing.
    return ::control<QPushButton>(form1_.get(), name);
}

void KestrumDriver::type(const QString &text) {
    retypeText(text1(), text);
}

void KestrumDriver::click(const QString &buttonName) {
    // Goes through the message-closing path although no box is wanted, so that an unexpected box
    // is closed and reported instead of leaving the click waiting in it.
    const MessageBoxSeen seen = clickExpectingMessage(buttonName);
    QVERIFY2(!seen.shown, qPrintable(QStringLiteral("unexpected message: ") + seen.text));
}

MessageBoxSeen KestrumDriver::clickExpectingMessage(const QString &buttonName) {
    QPushButton *target = button(buttonName);
    // The handlers open their boxes inside the click and wait in them.
    MessageBoxSeen seen = runClosingMessageBox(
        [target] { QTest::mouseClick(target, Qt::LeftButton); },
        QStringLiteral("the click on %1 \"%2\"").arg(buttonName, target->text()));
    if (seen.shown) {
        // A window manager gives the keyboard back to the window under a box
        // that closes; the test display has none.
        makeWindowActive(form1_.get());
    }
    return seen;
}

void KestrumDriver::chooseMenuItem(const QString &menuName, const QString &actionName,
                                   MenuWay way) {
    QMenuBar *bar = form1_->menuBar();
    auto *menu = form1_->findChild<QMenu *>(menuName);
    auto *action = form1_->findChild<QAction *>(actionName);
    // Only a direct item of the menu passes, not one in a submenu. The macro returns from this
    // function alone, so callers go on and have to look at the test's state themselves.
    QVERIFY2(menu != nullptr && action != nullptr && menu->actions().contains(action),
             qPrintable(QStringLiteral("no item %1 under %2").arg(actionName, menuName)));
    // Each arrow key moves one item on; a menu bar or menu has fewer than this.
    constexpr int kMostSteps = 16;
    if (way == MenuWay::Mouse) {
        // The menu bar is a single widget, so the click has to be aimed at the middle of the
        // title's rectangle, in the bar's own coordinates.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
    } else {
        pressKey(Qt::Key_Alt);
        QVERIFY2(bar->activeAction() != nullptr, "Alt did not put the menu bar under the keyboard");
        // The bound ends the loop when the title is never reached, so the comparison below fails
        // instead of the test hanging. For the third title, with the first one active, Right is
        // pressed twice.
        for (int step = 0; step < kMostSteps && bar->activeAction() != menu->menuAction(); ++step) {
            pressKey(Qt::Key_Right);
        }
        QCOMPARE(bar->activeAction(), menu->menuAction());
        pressKey(Qt::Key_Down);
    }
    // Chosen only once it is on the screen, as a user chooses it.
    VERIFY_WAITED(waitUntil(
        [menu] {
            // A menu is visible to Qt before the window system has drawn it, and it has no window
            // handle until its native window exists, hence the null check before isExposed().
            return menu->isVisible() && menu->windowHandle() != nullptr &&
                   menu->windowHandle()->isExposed();
        },
        QStringLiteral("the menu %1 to open").arg(menuName)));
    if (way == MenuWay::Mouse) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    } else {
        // Starts from whatever item opening the menu made active: if that is already the wanted
        // one, no key is pressed.
        for (int step = 0; step < kMostSteps && menu->activeAction() != action; ++step) {
            pressKey(Qt::Key_Down);
        }
        QCOMPARE(menu->activeAction(), action);
        pressKey(Qt::Key_Return);
    }
    // While the menu is still open, pressKey would send the next key to it rather than to the
    // window.
    VERIFY_WAITED(waitUntil(
        [menu] { return !menu->isVisible(); },
        QStringLiteral("the menu %1 to close after choosing %2").arg(menuName, actionName)));
}

QWidget *KestrumDriver::openFromMenu(const QString &actionName, MenuWay way) {
    chooseMenuItem(QStringLiteral("vb3"), actionName, way);
    // The switch may wait for the window system to hand the focus back from
    // the closed menu.
    if (!waitUntil([this] { return !form1_->isVisible(); },
                   QStringLiteral("Form1 to give way to the window of %1").arg(actionName))) {
        return nullptr;
    }
    const QWidgetList shown = visibleWindows();
    // chooseMenuItem returns nothing, so its failure shows only in the test's state. The count
    // also rejects a leftover second window.
    if (QTest::currentTestFailed() || shown.size() != 1) {
        return nullptr;
    }
    waitForSwitch(form1_.get(), shown.first());
    return shown.first();
}

void KestrumDriver::clickBack(QWidget *secondary) {
    // Looked up from the secondary window, since Form1 has a Command1 of its own.
    QTest::mouseClick(::control<QPushButton>(secondary, QStringLiteral("Command1")),
                      Qt::LeftButton);
    waitForSwitch(secondary, form1_.get());
}

QWidget *KestrumDriver::openWindow(const QString &name, MenuWay way) {
    if (name == QLatin1String("Form3")) {
        return openFromMenu(QStringLiteral("vb4"), way);
    }
    if (name == QLatin1String("Form2")) {
        return openFromMenu(QStringLiteral("vb5"), way);
    }
    // Any name other than the two above gives Form1, without a check of the name.
    return form1_.get();
}

void KestrumDriver::backToForm1() {
    // A list taken before the clicks, so the loop is not disturbed as windows hide and show. The
    // test for empty below also refers to this earlier moment.
    const QWidgetList shown = visibleWindows();
    for (QWidget *window : shown) {
        if (window != form1_.get()) {
            clickBack(window);
        }
    }
    if (shown.isEmpty()) {
        form1_->show();
    }
}

QStringList KestrumDriver::results() const {
    QStringList lines;
    const int count = resultCount();
    lines.reserve(count);
    for (int row = 0; row < count; ++row) {
        lines << resultLine(row);
    }
    return lines;
}

int KestrumDriver::resultCount() const {
    return l1()->model()->rowCount();
}

QString KestrumDriver::resultLine(int row) const {
    const QAbstractItemModel *model = l1()->model();
    // Without an argument, data() asks for the display role, the text a user sees; an invalid
    // index gives an empty string.
    return model->index(row, 0).data().toString();
}

QStringList KestrumDriver::presetItems() const {
    QStringList items;
    for (int row = 0; row < list1()->count(); ++row) {
        items << list1()->item(row)->text();
    }
    return items;
}

QWidget *KestrumDriver::topLevelWindow(const QString &name) {
    const QWidgetList named = topLevelWindowsWhere(
        [&name](const QWidget *window) { return window->objectName() == name; });
    // Hidden windows count too, so a result other than nullptr does not mean the window is on the
    // screen.
    return named.isEmpty() ? nullptr : named.first();
}

QWidgetList KestrumDriver::visibleWindows() {
    return topLevelWindowsWhere([](const QWidget *window) { return window->isVisible(); });
}

void KestrumDriver::waitForSwitch(QWidget *hidden, QWidget *shown) {
    const bool switched = waitUntil(
        [hidden, shown] {
            // isExposed() follows the window system, while isVisible() changes as soon as the
            // program asks. Both widgets must already have a native window, since windowHandle()
            // is null before that.
            return !hidden->windowHandle()->isExposed() && shown->windowHandle()->isExposed();
        },
        QStringLiteral("%1 to replace %2 on the screen")
            .arg(shown->objectName(), hidden->objectName()));
    if (switched) {
        // A window manager gives the keyboard to the window that replaces the
        // active one; without it, the program turns inactive and closes any
        // menu opened next.
        makeWindowActive(shown);
    }
}

void KestrumDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // An open menu comes first because the focus widget can still be the control beneath it.
    QWidget *target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    if (target == nullptr) {
        // Returns from the function as well as failing the test, so the key click below always has
        // a target.
        QFAIL("no control has the keyboard focus");
    }
    QTest::keyClick(target, key, modifiers);
}
