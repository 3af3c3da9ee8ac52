// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/window_parts/context_menu.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace {

// Takes the widget's context menu events and opens the menu for them.
class ContextMenuOpener : public QObject {
public:
    ContextMenuOpener(QWidget *widget, QMenu *menu, std::function<QPoint()> keyboardPlace)
        : QObject(widget), menu_(menu), keyboardPlace_(std::move(keyboardPlace)) {}

    void openAtKeyboardPlace() { menu_->popup(keyboardPlace_()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::ContextMenu) {
            return QObject::eventFilter(watched, event);
        }
        const auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() == QContextMenuEvent::Mouse) {
            menu_->popup(request->globalPos());
        } else {
            openAtKeyboardPlace();
        }
        event->accept();
        return true;
    }

private:
    QMenu *menu_;
    std::function<QPoint()> keyboardPlace_;
};

} // namespace

void installContextMenu(QWidget *widget, QMenu *menu, std::function<QPoint()> keyboardPlace) {
    auto *opener = new ContextMenuOpener(widget, menu, std::move(keyboardPlace));
    widget->setContextMenuPolicy(Qt::DefaultContextMenu);
    // A scroll area's viewport leaves the event to the scroll area, and so
    // to this filter.
    widget->installEventFilter(opener);
    auto *shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), widget);
    shiftF10->setContext(Qt::WidgetShortcut);
    QObject::connect(shiftF10, &QShortcut::activated, opener,
                     [opener] { opener->openAtKeyboardPlace(); });
}
