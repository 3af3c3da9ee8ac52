/*
 * Moves between Form1 and the windows its menu opens by sending mouse clicks to the widgets.
 * chooseFromMenu leads from the menu to the window that takes the place of Form1, and clickBack
 * leads from there back to Form1. Both use waitForSwitch, so that the next click meets a window
 * already on the screen. A wait that times out logs a warning and does not fail the test itself.
 */
#include "kestrum_session.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

KestrumSession::KestrumSession() : form1_(std::make_unique<Form1>()) {
    form1_->Form_Load();
    if (!QTest::qWaitForWindowExposed(form1_.get())) {
        qWarning("Form1 was not exposed");
    }
}

KestrumSession::~KestrumSession() = default;

QWidget *KestrumSession::chooseFromMenu(const QString &actionName) {
    auto *action = form1_->findChild<QAction *>(actionName);
    auto *menu = form1_->findChild<QMenu *>(QStringLiteral("vb3"));
    // The item must belong to this very menu, because its position is later asked of the menu,
    // which has no place for a foreign action.
    if (action == nullptr || menu == nullptr || !menu->actions().contains(action)) {
        qWarning("Form1 has no menu item %s under vb3", qPrintable(actionName));
        return nullptr;
    }
    QMenuBar *bar = form1_->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        qWarning("the menu vb3 did not open");
        return nullptr;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); })) {
        qWarning("the menu vb3 did not close");
    }
    const QWidgetList shown = visibleWindows();
    if (shown.size() != 1) {
        return nullptr;
    }
    waitForSwitch(form1_.get(), shown.first());
    return shown.first();
}

void KestrumSession::clickBack(QWidget *secondary) {
    QTest::mouseClick(control<QPushButton>(secondary, "Command1"), Qt::LeftButton);
    waitForSwitch(secondary, form1_.get());
}

void KestrumSession::waitForSwitch(QWidget *hidden, QWidget *shown) {
    // Exposure follows the window system, while isVisible() changes as soon as Qt shows or hides a
    // widget. Both widgets need a native window by now, since windowHandle() is null before one
    // exists.
    const bool switched = QTest::qWaitFor([hidden, shown] {
        return !hidden->windowHandle()->isExposed() && shown->windowHandle()->isExposed();
    });
    if (!switched) {
        qWarning("%s did not replace %s on the screen", qPrintable(shown->objectName()),
                 qPrintable(hidden->objectName()));
    }
}

QWidgetList KestrumSession::visibleWindows() {
    QWidgetList shown;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        if (window->isVisible()) {
            shown << window;
        }
    }
    return shown;
}
