// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QObject>

class QEvent;

// Makes Enter and keypad Enter click the push button that has the keyboard
// focus, as Space does, in every window of the application. Installed on the
// application, it acts only on buttons that do not already take Enter
// themselves (default and auto-default buttons, such as a message box's):
// no button becomes a default button, and Enter elsewhere, in an entry box
// say, goes on as before. Like Space, a held key clicks once.
class EnterClicksFocusedButton : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
