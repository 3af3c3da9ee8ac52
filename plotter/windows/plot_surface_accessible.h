#pragma once

namespace parabix {

// Makes assistive technology see every PlotSurface as a chart (a picture of
// data) rather than an anonymous pane. Safe to call more than once.
void installPlotSurfaceAccessibility();

} // namespace parabix
