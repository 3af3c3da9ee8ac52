// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

class QPainter;
class QRect;
class QWidget;

// Draws the style's focus frame for `widget` around `rect`, as the style
// draws it on the controls that show their focus themselves: only while the
// widget has the focus, and in styles such as Fusion only once the keyboard
// has moved the focus in that window.
void drawFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect);
