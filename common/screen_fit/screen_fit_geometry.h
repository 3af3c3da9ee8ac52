// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// How a window's client area fits the room a screen gives it.
struct ClientAreaFit {
    // The whole client area fits: the window opens as it is.
    bool fits = true;
    // The client size to open at: the whole client area when it fits, else
    // the largest size that fits, showing part of the content with scroll bars.
    QSize size;
    // The whole content plus the scroll bars it needs in this room: a scroll
    // bar running one way takes room from the other way, which is added.
    QSize largest;
};

// The thickness of a vertical scroll bar (width) and a horizontal one (height).
using ScrollBarSize = QSize;

// The largest client area a window can have inside `available` (the screen
// less its panels) with its frame around it. With `clientTopLeft`, the
// window opens there (moved right and down as far as its frame needs to stay
// inside `available`) and the room runs from there to the right and bottom.
QSize roomForClientArea(QRect available, QMargins frame,
                        std::optional<QPoint> clientTopLeft = std::nullopt);

// Fits a client area of size `full` into `room`. A window that scrolls is
// sized as keptWindowSize() says, so that the window system leaves it no
// smaller than its content and scroll bars need.
ClientAreaFit fitClientArea(QSize full, QSize room, ScrollBarSize scrollBars,
                            qreal devicePixelRatio);

// The least size, not below `wanted`, that a resizable window keeps at
// `devicePixelRatio`. The window system sizes it in device pixels (the size
// times the ratio, rounded) and a window manager may step that size down to
// its grid: Qt asks for steps of one pixel in device pixels, rounded (2 at
// 1.5 and 1.75), counted from a base of the manager's choosing. The size read
// back is the device size over the ratio, rounded, and must stay `wanted`.
QSize keptWindowSize(QSize wanted, qreal devicePixelRatio);
