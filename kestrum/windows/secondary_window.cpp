// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/secondary_window.h"
#include "kestrum/windows/keep_state_while_hidden.h"

#include <QAccessibleWidget>
#include <QCloseEvent>

namespace kestrum {

namespace {

// A top-level QWidget is a "client" area to Qt's accessibility, which screen
// readers meet as a filler; this one is a window of its own, as the main
// window is.
QAccessibleInterface *accessibleSecondaryWindow(const QString &key, QObject *object) {
    auto *window = qobject_cast<SecondaryWindow *>(object);
    if (window == nullptr ||
        key != QLatin1StringView(SecondaryWindow::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

SecondaryWindow::SecondaryWindow(QWidget *mainWindow) : mainWindow_(mainWindow) {
    static const bool accessible = [] {
        QAccessible::installFactory(&accessibleSecondaryWindow);
        return true;
    }();
    static_cast<void>(accessible);
    keepStateWhileHidden(this);
}

void SecondaryWindow::returnToMainWindow() {
    hide();
    mainWindow_->show();
}

void SecondaryWindow::closeEvent(QCloseEvent *event) {
    // The main window is shown before the close completes, so the application
    // never sees its last window closed.
    if (isVisible()) {
        returnToMainWindow();
    }
    event->accept();
}

} // namespace kestrum
