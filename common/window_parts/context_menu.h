// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

// Makes `menu` the context menu of `widget`, opened the one way both programs
// open theirs: at the pointer for a right click, at keyboardPlace() (global)
// for the Menu key and Shift+F10, and always popped up, never waited in (the
// menu sets its items up on aboutToShow).
//
// Shift+F10 is a shortcut of the widget: on X11 only the Menu key becomes a
// context menu event, and on Windows the shortcut takes the key before
// Windows makes a second menu of it. Run from the key's own handling, a menu
// waited in left Windows in the keyboard mode of the system menu once it
// closed; popped up, it does not.
void installContextMenu(QWidget *widget, QMenu *menu, std::function<QPoint()> keyboardPlace);
