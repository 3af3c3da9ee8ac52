// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/title_bar_placement.h"

namespace kestrum {

namespace {

// Shifts the span [low, high] by as little as possible so that it lies within
// [min, max]; where it does not fit, its low end goes to min.
int shiftInto(int low, int high, int min, int max) {
    int shift = 0;
    if (high > max) {
        shift = max - high;
    }
    if (low + shift < min) {
        shift = min - low;
    }
    return shift;
}

} // namespace

QPoint keepTitleBarOnScreen(QPoint clientTopLeft, QSize clientSize, QMargins frame,
                            QRect available) {
    const int frameLeft = clientTopLeft.x() - frame.left();
    const int frameRight = clientTopLeft.x() + clientSize.width() - 1 + frame.right();
    // The title bar runs from the frame's top down to the client area's top
    // (exclusive); without a frame it shrinks to the client area's first row.
    const int barTop = clientTopLeft.y() - frame.top();
    const int barBottom = clientTopLeft.y() - (frame.top() > 0 ? 1 : 0);
    const int dx = shiftInto(frameLeft, frameRight, available.left(), available.right());
    const int dy = shiftInto(barTop, barBottom, available.top(), available.bottom());
    return clientTopLeft + QPoint(dx, dy);
}

} // namespace kestrum
