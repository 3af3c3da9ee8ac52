// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kestrum {

// Where to put a window's client area, wanted at `clientTopLeft`, so that the
// whole title bar of its frame lies inside `available` (the screen less its
// panels). The frame is the client area grown by `frame`; its title bar is the
// part above the client area, as wide as the frame. The window is moved as
// little as possible; the top and left edges win on a screen too small for it.
// With zero margins (no window manager, or the frame not known yet) the title
// bar is empty and only the client area's top left corner is kept on screen.
QPoint keepTitleBarOnScreen(QPoint clientTopLeft, QSize clientSize, QMargins frame,
                            QRect available);

} // namespace kestrum
