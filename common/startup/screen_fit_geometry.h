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

// The largest client area a window can have inside `available` (the screen
// less its panels) with its frame around it. With `clientTopLeft`, the
// window opens there (moved right and down as far as its frame needs to stay
// inside `available`) and the room runs from there to the right and bottom.
QSize roomForClientArea(QRect available, QMargins frame,
                        std::optional<QPoint> clientTopLeft = std::nullopt);

// Fits a client area of size `full` into `room`; scroll bars are
// `scrollBarExtent` pixels thick.
ClientAreaFit fitClientArea(QSize full, QSize room, int scrollBarExtent);
