// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

class QWidget;

namespace kestrum {

// The font element of a Designer form holds whole point sizes only. A widget
// whose size has a fraction (10.5, 21.75) carries it in the form as the dynamic
// property "pointSizeF"; this applies it to the widget's font, for the form and
// every widget in it. Call it right after setupUi.
void applyFractionalPointSizes(QWidget *form);

} // namespace kestrum
