// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/startup/no_maximise_on_fixed_windows.h"

#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

bool NoMaximiseOnFixedWindows::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget != nullptr && widget->isWindow() && widget->windowHandle() != nullptr &&
            (qobject_cast<QMessageBox *>(widget) != nullptr ||
             widget->minimumSize() == widget->maximumSize())) {
            // The window's own buttons, named one by one (a window manager
            // reads the list only when the flags say it is customised), all
            // but maximise. Set on the native window, which is not on the
            // screen yet: setting the widget's flags would hide it again.
            const Qt::WindowFlags type = widget->windowFlags() & Qt::WindowType_Mask;
            Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (type == Qt::Window) {
                flags |= Qt::WindowMinimizeButtonHint;
            }
            if (widget->windowHandle()->flags() != flags) {
                widget->windowHandle()->setFlags(flags);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
