// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

namespace parabix {

// Makes assistive technology see every PlotSurface as a chart (a picture of
// data) rather than an anonymous pane, and the window Form1 as a window.
// Safe to call more than once.
void installPlotSurfaceAccessibility();

} // namespace parabix
