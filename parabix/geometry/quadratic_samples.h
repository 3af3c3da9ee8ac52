// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstddef>
#include <vector>

// One point of a plotted curve, as it is set on the surface: both coordinates
// in single precision.
struct PlotPoint {
    float x;
    float y;
};

// The points of y = a·x² + b·x + c that a plot sets, in order.
//
// x is a double that starts at exactly −10 and grows by repeated addition of
// the double nearest to 0.01 while x ≤ 10 (2001 points; the last x is
// 9.999999999999662, which is 10 as a float). y is evaluated in double as
// ((a·x)·x + b·x) + c, the coefficients widened from float, and then rounded
// to float like x. Values beyond float's range become ±infinity, and infinite
// coefficients can give NaN: those points are still returned, and the surface
// does not draw them.
std::vector<PlotPoint> sampleQuadratic(float a, float b, float c);
