// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/startup/keyboard_menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

// The first title of `bar` that can be opened.
QAction *firstMenuTitle(const QMenuBar *bar) {
    if (bar == nullptr || !bar->isVisible()) {
        return nullptr;
    }
    const auto titles = bar->actions();
    for (QAction *title : titles) {
        if (title->isVisible() && title->isEnabled() && !title->isSeparator()) {
            return title;
        }
    }
    return nullptr;
}

// Gives `entry` Shift+F10 for its edit menu, once. A shortcut, not a key
// handler: on Windows a shortcut takes the key from the window system as a
// whole, where a handled key press alone leaves its release to start the
// system menu's keyboard mode.
void addShiftF10(QLineEdit *entry) {
    if (entry->property("shiftF10OpensMenu").toBool()) {
        return;
    }
    entry->setProperty("shiftF10OpensMenu", true);
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), entry);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, entry, [entry] {
        if (entry->contextMenuPolicy() != Qt::DefaultContextMenu) {
            return;
        }
        // Where the Menu key opens it: at the text cursor.
        const QPoint at = entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, entry->mapToGlobal(at));
        QApplication::sendEvent(entry, &menu);
    });
}

} // namespace

bool KeyboardMenus::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Polish) {
        if (auto *entry = qobject_cast<QLineEdit *>(watched)) {
            addShiftF10(entry);
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || key->key() != Qt::Key_F10 || widget != QApplication::focusWidget() ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QObject::eventFilter(watched, event);
    }
    auto *bar = widget->window()->findChild<QMenuBar *>();
    if (QAction *title = firstMenuTitle(bar)) {
        bar->setActiveAction(title);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardMenuBarStyle::drawControl(ControlElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const {
    const auto *bar = qobject_cast<const QMenuBar *>(widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && bar != nullptr && item != nullptr && bar->hasFocus() &&
        (item->state & State_Selected) != 0) {
        QStyleOptionMenuItem active = *item;
        active.state |= State_Sunken;
        QProxyStyle::drawControl(element, &active, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
