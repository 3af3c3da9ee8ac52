// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/frame_edge_checks.h"

#include "tests/support/gui_test_support.h"
#include "tests/support/gui_waits.h"

#include <QCoreApplication>
#include <QPalette>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <utility>

namespace {

// The search starts at the control's parent, so a control that is itself a scroll area is not its
// own answer. The nearest scroll area wins; null when no parent is one.
QScrollArea *scrollAreaAround(const QWidget *control) {
    for (QWidget *up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            return area;
        }
    }
    return nullptr;
}

// The first device pixel whose centre lies at or after `at` pixels.
int firstDevicePixel(qreal at, qreal ratio) {
    // Device pixel n has its centre at n + 0.5. At ratio 1.25, 10 maps to 12.5 and gives pixel 12,
    // whose centre lies right there; 11 maps to 13.75 and gives 14.
    return static_cast<int>(std::ceil(at * ratio - 0.5));
}

QString colourName(QRgb colour) {
    return QColor(colour).name();
}

} // namespace

void addFrameEdgeRows(const char *control) {
    const std::pair<const char *, FrameEdge> edges[] = {{"top", FrameEdge::Top},
                                                        {"bottom", FrameEdge::Bottom},
                                                        {"left", FrameEdge::Left},
                                                        {"right", FrameEdge::Right}};
    for (const auto &[name, edge] : edges) {
        QTest::addRow("%s %s", control, name) << QString::fromLatin1(control) << edge;
    }
}

QImage windowOnScreenShowing(QWidget *control) {
    QWidget *window = control->window();
    if (QScrollArea *area = scrollAreaAround(control)) {
        const QWidget *view = area->viewport();
        // In the viewport's coordinates, which move with the scrolling: a control scrolled out of
        // view lies outside the viewport's rectangle.
        const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
        if (!view->rect().contains(place)) {
            // With room for the view's offset, which moves by whole device
            // pixels only.
            area->ensureWidgetVisible(control, 4, 4);
            QCoreApplication::processEvents();
        }
    }
    if (!waitForWindowSystem(window)) {
        // A null picture has no width, so frameEdgeProblem() reports the control as not whole on
        // it.
        return {};
    }
    return shownOnScreen(window, window->rect());
}

QString frameEdgeProblem(const QImage &shown, const QWidget *control, FrameEdge edge) {
    const QWidget *window = control->window();
    const qreal ratio = window->devicePixelRatio();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    // The device pixels whose centres lie in the control.
    const int left = firstDevicePixel(place.left(), ratio);
    const int top = firstDevicePixel(place.top(), ratio);
    // QRect::right() is the last pixel inside, so the far edge is one more. The first device pixel
    // past that edge belongs to the neighbour, and the one before it is the control's last: at
    // ratio 1.25, a control at 10 and 20 wide covers device pixels 12 to 36.
    const int right = firstDevicePixel(place.right() + 1, ratio) - 1;
    const int bottom = firstDevicePixel(place.bottom() + 1, ratio) - 1;
    if (left < 0 || top < 0 || right >= shown.width() || bottom >= shown.height()) {
        return QStringLiteral("the control (device pixels %1, %2 to %3, %4) is not whole on the "
                              "screen's %5 x %6 of the window")
            .arg(left)
            .arg(top)
            .arg(right)
            .arg(bottom)
            .arg(shown.width())
            .arg(shown.height());
    }
    const int band = static_cast<int>(std::ceil(ratio));
    const bool across = edge == FrameEdge::Top || edge == FrameEdge::Bottom;
    // Lines of the edge from outside in: `line` device pixels from it, a
    // pixel at `along` on it.
    const int start = across ? left : top;
    const int length = (across ? right : bottom) - start + 1;
    // `line` counts inwards whichever edge is asked for, so the search below is the same for all
    // four.
    const auto pixel = [&](int line, int along) {
        switch (edge) {
        case FrameEdge::Top:
            return shown.pixel(along, top + line);
        case FrameEdge::Bottom:
            return shown.pixel(along, bottom - line);
        case FrameEdge::Left:
            return shown.pixel(left + line, along);
        case FrameEdge::Right:
            break;
        }
        return shown.pixel(right - line, along);
    };
    // Colours are compared as whole QRgb values, alpha included, so this one must be opaque as the
    // picture's pixels are.
    const QRgb windowColour = window->palette().color(QPalette::Window).rgb() | 0xff000000U;
    QStringList seen;
    for (int line = 0; line < band; ++line) {
        const QRgb colour = pixel(line, start + length / 2);
        bool uniform = true;
        bool likeInside = true;
        // The middle half leaves out the corners, where other edges meet this one: with a length
        // of 20, the pixels 5 to 14 from the start.
        for (int along = start + length / 4; along < start + length - length / 4; ++along) {
            uniform = uniform && pixel(line, along) == colour;
            // One pixel that differs from the inside is enough to clear this; a control filled
            // flat to its edge keeps it true and so has no frame line.
            likeInside = likeInside && pixel(band, along) == colour;
        }
        // A single line that passes is enough, as a frame may fill only some of the band's lines
        // at a fractional ratio.
        if (uniform && colour != windowColour && !likeInside) {
            return {};
        }
        seen << QStringLiteral("%1%2").arg(colourName(colour),
                                           uniform ? QString() : QStringLiteral(" and others"));
    }
    return QStringLiteral("no frame line: the outer device lines show %1, inside %2, the window %3")
        .arg(seen.join(QStringLiteral(", ")), colourName(pixel(band, start + length / 2)),
             colourName(windowColour));
}
