/*
 * Computes the client area left inside a screen's free area once the frame is taken off, and from
 * such a room the opening and largest sizes, with one thickness for both scroll bars.
 */
#include "common/startup/screen_fit_geometry.h"

#include <algorithm>

QSize roomForClientArea(QRect available, QMargins frame, std::optional<QPoint> clientTopLeft) {
    const int left = std::max(clientTopLeft ? clientTopLeft->x() : available.left() + frame.left(),
                              available.left() + frame.left());
    const int top = std::max(clientTopLeft ? clientTopLeft->y() : available.top() + frame.top(),
                             available.top() + frame.top());
    const int width = available.right() + 1 - frame.right() - left;
    const int height = available.bottom() + 1 - frame.bottom() - top;
    // At least one pixel each way, even when the requested corner lies beyond the far edge.
    return {std::max(width, 1), std::max(height, 1)};
}

ClientAreaFit fitClientArea(QSize full, QSize room, int scrollBarExtent) {
    bool needsVertical = full.height() > room.height();
    bool needsHorizontal = full.width() > room.width();
    if (needsVertical && !needsHorizontal) {
        // With 10 pixel bars, content of 795 x 700 in a room of 800 x 600 needs both: 795 + 10
        // exceeds 800. It opens at 800 x 600 and largest is 805 x 710.
        needsHorizontal = full.width() + scrollBarExtent > room.width();
    } else if (needsHorizontal && !needsVertical) {
        needsVertical = full.height() + scrollBarExtent > room.height();
    }
    if (!needsVertical && !needsHorizontal) {
        return {true, full, full};
    }
    const QSize largest(full.width() + (needsVertical ? scrollBarExtent : 0),
                        full.height() + (needsHorizontal ? scrollBarExtent : 0));
    return {false, largest.boundedTo(room), largest};
}
