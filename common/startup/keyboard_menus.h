// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QObject>
#include <QProxyStyle>

class QEvent;

// The menus a keyboard user reaches, in every window of the application,
// installed on the application:
// - F10 opens the first menu of the window's menu bar, as on Linux desktops
//   (and moves to the menu bar on Windows);
// - Shift+F10 in an entry box opens its edit menu, as the Menu key and a
//   right click do (the key is taken, so that Windows makes no second menu
//   of it).
class KeyboardMenus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The application's style, with the menu bar's active title drawn
// highlighted while the keyboard is in the menu bar (after Alt or F10), as
// it is while its menu is open: Fusion alone draws it plain, and a keyboard
// user cannot see where they are.
class KeyboardMenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
