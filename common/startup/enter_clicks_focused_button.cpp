// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/startup/enter_clicks_focused_button.h"

#include <QKeyEvent>
#include <QPushButton>

// Swallows an unmodified Enter on a focused push button and clicks it instead; other events pass
// on by returning false.
bool EnterClicksFocusedButton::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return false;
    }
    auto *button = qobject_cast<QPushButton *>(watched);
    // Keypad Enter carries KeypadModifier, so that one is masked out before testing for modifiers.
    if (button == nullptr || !button->hasFocus() || button->isDefault() || button->autoDefault() ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // Repeats are still consumed below, but do not click.
    if (!key->isAutoRepeat()) {
        button->click();
    }
    return true;
}
