// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/keep_state_while_hidden.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace kestrum {

namespace {

class StateKeeper : public QObject {
public:
    explicit StateKeeper(QWidget *window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Only the program's own hiding and showing: a window manager that
        // minimises and restores the window keeps both itself.
        if (watched != window_ || event->spontaneous()) {
            return false;
        }
        if (event->type() == QEvent::Hide) {
            remember();
        } else if (event->type() == QEvent::Show) {
            giveBack();
        }
        return false;
    }

private:
    void remember() {
        focus_ = window_->focusWidget();
        // Where the window manager last put the client area, after any move
        // or resize of the user's.
        geometry_ = window_->geometry();
    }

    // Runs before the window is mapped again. While it is hidden, Qt may
    // still hand it the activation of a menu or box that closed after it was
    // hidden, and then moves its focus on to the next visible control; and a
    // window manager places a window mapped without a requested position
    // afresh. Setting both again undoes that.
    void giveBack() {
        if (geometry_) {
            window_->setGeometry(*geometry_);
            // The widget leaves an unchanged geometry alone; its window asks
            // the window manager for that place all the same.
            if (QWindow *handle = window_->windowHandle()) {
                handle->setGeometry(*geometry_);
            }
        }
        if (focus_ != nullptr && focus_->window() == window_ && focus_->isVisibleTo(window_) &&
            focus_->isEnabled()) {
            focus_->setFocus(Qt::OtherFocusReason);
        }
    }

    QWidget *window_;
    QPointer<QWidget> focus_;
    std::optional<QRect> geometry_;
};

} // namespace

void keepStateWhileHidden(QWidget *window) {
    new StateKeeper(window);
}

} // namespace kestrum
