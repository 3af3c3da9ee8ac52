// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QWidget>

class QCloseEvent;

namespace kestrum {

// A top-level window that stands in for the main window while it is shown:
// going back hides it and shows the main window again, and closing it through
// its title bar goes back the same way, so one window is always on screen.
// Hiding keeps whatever the window holds, its focus and its place.
class SecondaryWindow : public QWidget {
    Q_OBJECT
protected:
    // mainWindow is shown again when the user goes back; it is not the parent.
    explicit SecondaryWindow(QWidget *mainWindow);

    // Hides this window, then shows the main window.
    void returnToMainWindow();

    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *mainWindow_;
};

} // namespace kestrum
