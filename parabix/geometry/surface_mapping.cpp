// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/geometry/surface_mapping.h"

#include <algorithm>
#include <cmath>

namespace {

// Texts that start further off the area than this cannot reach it; nearer
// positions are kept as they are.
constexpr double kFarAway = 1 << 20;

// The nearest whole pixel to a position in pixel units, halves to the even
// one: a position and its mirror image about the centre round alike.
int nearestPixel(double position) {
    return static_cast<int>(std::nearbyint(position));
}

// Whether a position in logical pixel units falls on a row or column of
// `pixels` pixels. Only positions near the area reach the conversion, and NaN
// fails both tests.
bool onArea(double position, int pixels) {
    if (!(position >= -1.0 && position <= pixels)) {
        return false;
    }
    const int pixel = nearestPixel(position);
    return pixel >= 0 && pixel < pixels;
}

} // namespace

int devicePixels(int pixels, double ratio) {
    return static_cast<int>(std::ceil(pixels * ratio));
}

SurfaceMapping::SurfaceMapping(double left, double top, double right, double bottom, int width,
                               int height, double ratio)
    : left_(left), top_(top), right_(right), bottom_(bottom), width_(width), height_(height),
      ratio_(ratio), deviceWidth_(devicePixels(width, ratio)),
      deviceHeight_(devicePixels(height, ratio)), dotSize_(std::max(1, nearestPixel(ratio))) {}

double SurfaceMapping::columnOf(double x) const {
    return (x - left_) / (right_ - left_) * (width_ - 1);
}

double SurfaceMapping::rowOf(double y) const {
    return (y - top_) / (bottom_ - top_) * (height_ - 1);
}

int SurfaceMapping::squareStart(double position, int devicePixelCount) const {
    return std::clamp(nearestPixel(position * ratio_), 0, devicePixelCount - dotSize_);
}

std::optional<Pixel> SurfaceMapping::pixelAt(double x, double y) const {
    const double column = columnOf(x);
    const double row = rowOf(y);
    if (!onArea(column, width_) || !onArea(row, height_)) {
        return std::nullopt;
    }
    return Pixel{squareStart(column, deviceWidth_), squareStart(row, deviceHeight_)};
}

std::optional<PixelRect> SurfaceMapping::xAxis() const {
    const auto origin = pixelAt(0.0, 0.0);
    if (!origin) {
        return std::nullopt;
    }
    return PixelRect{0, origin->row, deviceWidth_, dotSize_};
}

std::optional<PixelRect> SurfaceMapping::yAxis() const {
    const auto origin = pixelAt(0.0, 0.0);
    if (!origin) {
        return std::nullopt;
    }
    return PixelRect{origin->column, 0, dotSize_, deviceHeight_};
}

std::optional<Pixel> SurfaceMapping::anchorAt(double x, double y) const {
    const double column = columnOf(x) * ratio_;
    const double row = rowOf(y) * ratio_;
    if (!std::isfinite(column) || !std::isfinite(row)) {
        return std::nullopt;
    }
    return Pixel{nearestPixel(std::clamp(column, -kFarAway, kFarAway)),
                 nearestPixel(std::clamp(row, -kFarAway, kFarAway))};
}
