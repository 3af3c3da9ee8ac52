// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// How far the user may enlarge a window that opened smaller than its content.
enum class WindowGrowth {
    // Up to the whole content (plus the scroll bars it needs on that screen).
    UpToFullSize,
    // Without a limit; the content stays at the top left.
    Unlimited,
};

// Makes a top-level window fit the available area of its screen, frame
// included. Call it before the window is first shown; later calls do nothing.
//
// A window that fits opens as it is. One that does not fit gets its content
// put, unchanged, into a scroll area and opens at the largest size that fits;
// the focused control is scrolled into view whenever the focus moves by
// keyboard or by the program. With `clientOffsetFromScreen`, the window opens
// at that place of its client area from the screen's top left corner, and the
// room is measured from there.
//
// The frame is known only once a window manager has framed the window: until
// then the frame of another framed window of the program is assumed, or a
// reserve for a typical title bar and border. The fit is made again with the
// window's real frame when it first becomes active (without a window manager
// the frame is empty).
void fitWindowToScreen(QWidget *window, WindowGrowth growth,
                       std::optional<QPoint> clientOffsetFromScreen = std::nullopt);
