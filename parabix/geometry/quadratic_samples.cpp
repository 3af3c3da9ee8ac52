// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/geometry/quadratic_samples.h"

namespace {

constexpr double kFirstX = -10.0;
constexpr double kLastX = 10.0;
constexpr double kStep = 0.01;
constexpr std::size_t kPointCount = 2001;

} // namespace

std::vector<PlotPoint> sampleQuadratic(float a, float b, float c) {
    const double wideA = a;
    const double wideB = b;
    const double wideC = c;
    std::vector<PlotPoint> points;
    points.reserve(kPointCount);
    // The grouping of y and the accumulation of x decide which float each
    // point rounds to; neither may be rewritten.
    for (double x = kFirstX; x <= kLastX; x += kStep) {
        const double y = ((wideA * x) * x + wideB * x) + wideC;
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}
