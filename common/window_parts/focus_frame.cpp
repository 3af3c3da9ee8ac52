// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/window_parts/focus_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void drawFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect) {
    if (!widget.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    // Brings over the window's keyboard-focus-change state, without which styles such as Fusion
    // draw no frame.
    option.initFrom(&widget);
    // Set after initFrom(), which fills in the whole widget's rectangle and would overwrite this
    // one.
    option.rect = rect;
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
