// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QProxyStyle>

// The style under the application's, with the one-pixel frame line of the
// lists and other scroll areas drawn on the control's own outer pixel at any
// scale. Fusion strokes that frame along the control's edge with a pen of one
// pixel, half of it outside the control: at a fractional scale (150 %: 1.5
// device pixels a pixel) the device pixels that the pen fills lie outside
// the control, or under its viewport, wherever its edge falls half way
// through a device pixel, and the line is gone (the results list lost its top
// and bottom lines at 150 %); at 200 % only the outer half of the line shows,
// with the window's colour inside it. The pen runs here along the middle of
// the outer pixel instead, which at 100 % fills the same pixels as before.
class WholeFrameLinesStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};
