// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/startup/whole_frame_lines_style.h"

#include <QPainter>

void WholeFrameLinesStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                         QPainter *painter, const QWidget *widget) const {
    if (element != PE_Frame || painter == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The base style strokes the rectangle from the first pixel's corner to
    // the last one's; half a pixel further in, the pen covers the outer
    // pixel itself.
    painter->save();
    painter->translate(0.5, 0.5);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
}
