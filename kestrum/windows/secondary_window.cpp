// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/secondary_window.h"
#include "kestrum/windows/keep_state_while_hidden.h"

#include <QCloseEvent>

namespace kestrum {

SecondaryWindow::SecondaryWindow(QWidget *mainWindow) : mainWindow_(mainWindow) {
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
