// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

class QWidget;

// One edge of a control's frame.
enum class FrameEdge { Top, Bottom, Left, Right };
Q_DECLARE_METATYPE(FrameEdge)

// Rows "<control> top", "... bottom", "... left" and "... right" of a Qt Test
// table with the columns control (QString) and edge (FrameEdge).
void addFrameEdgeRows(const char *control);

// What the screen shows of `control`'s window now, in device pixels (grabbed
// from the window system, not drawn again). Where the window scrolls and
// `control` does not lie whole in view, the view is first scrolled to show it
// and the repaint waited for: its first showing.
[[nodiscard]] QImage windowOnScreenShowing(QWidget *control);

// Empty when `shown` (windowOnScreenShowing's picture) has the frame line of
// `control` along `edge`: among the outer device pixels of that edge (as many
// as one pixel of the control covers, rounded up) a line across the middle
// half of the edge all of one colour, other than the window's own and other
// than the line just inside it. Otherwise what the screen shows there.
[[nodiscard]] QString frameEdgeProblem(const QImage &shown, const QWidget *control, FrameEdge edge);
