// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/picture_box.h"

#include "common/window_parts/focus_frame.h"

#include <QPainter>

namespace kestrum {

void PictureBox::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusFrame(painter, *this, contentsRect());
    }
}

} // namespace kestrum
