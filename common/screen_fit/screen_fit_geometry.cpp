// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/screen_fit/screen_fit_geometry.h"

#include <algorithm>
#include <cmath>

// Turns a screen's free area and a window frame into the room for the client area, and fits
// content into such a room. A window that scrolls has its largest size padded by keptWindowSize()
// before being cut to the room; one that fits keeps its exact size.
QSize roomForClientArea(QRect available, QMargins frame, std::optional<QPoint> clientTopLeft) {
    const int left = std::max(clientTopLeft ? clientTopLeft->x() : available.left() + frame.left(),
                              available.left() + frame.left());
    const int top = std::max(clientTopLeft ? clientTopLeft->y() : available.top() + frame.top(),
                             available.top() + frame.top());
    // QRect::right() is the last column inside the rectangle, so one is added to get the edge.
    const int width = available.right() + 1 - frame.right() - left;
    const int height = available.bottom() + 1 - frame.bottom() - top;
    return {std::max(width, 1), std::max(height, 1)};
}

namespace {

int keptLength(int wanted, qreal devicePixelRatio) {
    const long step = std::max(1L, std::lround(devicePixelRatio));
    for (int length = wanted;; ++length) {
        // The least a window manager can leave of it: one step, less a pixel.
        const long least = std::lround(length * devicePixelRatio) - (step - 1);
        // At ratio 1.5 the step is 2: for 100 wanted, length 100 may shrink to 149 device pixels
        // and read back as 99, while 101 keeps at least 151 and reads back as 101.
        if (std::lround(static_cast<qreal>(least) / devicePixelRatio) >= wanted) {
            return length;
        }
    }
}

} // namespace

QSize keptWindowSize(QSize wanted, qreal devicePixelRatio) {
    return {keptLength(wanted.width(), devicePixelRatio),
            keptLength(wanted.height(), devicePixelRatio)};
}

ClientAreaFit fitClientArea(QSize full, QSize room, ScrollBarSize scrollBars,
                            qreal devicePixelRatio) {
    bool needsVertical = full.height() > room.height();
    bool needsHorizontal = full.width() > room.width();
    if (needsVertical && !needsHorizontal) {
        // The vertical bar takes width, so content that fitted across may now need the other bar
        // too.
        needsHorizontal = full.width() + scrollBars.width() > room.width();
    } else if (needsHorizontal && !needsVertical) {
        needsVertical = full.height() + scrollBars.height() > room.height();
    }
    if (!needsVertical && !needsHorizontal) {
        return {true, full, full};
    }
    const QSize largest =
        keptWindowSize(QSize(full.width() + (needsVertical ? scrollBars.width() : 0),
                             full.height() + (needsHorizontal ? scrollBars.height() : 0)),
                       devicePixelRatio);
    // Cut to the room last, as the padding can push a length that just fitted past it.
    return {false, largest.boundedTo(room), largest};
}
