#include "surface_mapping.h"

#include <algorithm>
#include <cmath>

namespace {

// Texts that start further off the area than this cannot reach it; nearer
// positions are kept as they are.
constexpr double kFarAway = 1 << 20;

// Where a position across the area (0 at the first corner, 1 at the second)
// lies on a row or column of `pixels` pixels, in pixel units.
double inPixels(double across, int pixels) {
    return across * (pixels - 1);
}

// The nearest pixel to a position in pixel units that lies on the area.
int nearestPixel(double position) {
    return static_cast<int>(std::floor(position + 0.5));
}

// The nearest pixel of the area to any position in pixel units.
int nearestPixelOnArea(double position, int pixels) {
    // fmax/fmin also turn a NaN into an edge pixel.
    return nearestPixel(std::fmin(std::fmax(position, 0.0), pixels - 1.0));
}

bool onArea(double position, int pixels) {
    return position >= -0.5 && position < pixels - 0.5;
}

// The half pixel around the area, as a part of the distance between the
// corners: lines are clipped to the area's outer edges, not to the centres of
// its edge pixels.
double halfPixelAcross(int pixels) {
    return 0.5 / (pixels - 1);
}

// One step of Liang–Barsky clipping: narrows [enter, leave] to the part of the
// line that lies on the inner side of one edge. `toward` is how fast the line
// approaches the edge, `room` how far inside its start is.
bool narrowToEdge(double toward, double room, double &enter, double &leave) {
    if (toward == 0.0) {
        return room >= 0.0;
    }
    const double at = room / toward;
    if (toward < 0.0) {
        if (at > leave) {
            return false;
        }
        enter = std::max(enter, at);
    } else {
        if (at < enter) {
            return false;
        }
        leave = std::min(leave, at);
    }
    return true;
}

} // namespace

SurfaceMapping::SurfaceMapping(double left, double top, double right, double bottom, int width,
                               int height)
    : left_(left), top_(top), right_(right), bottom_(bottom), width_(width), height_(height) {}

double SurfaceMapping::acrossWidth(double x) const {
    return (x - left_) / (right_ - left_);
}

double SurfaceMapping::acrossHeight(double y) const {
    return (y - top_) / (bottom_ - top_);
}

std::optional<Pixel> SurfaceMapping::pixelAt(double x, double y) const {
    // NaN and infinities fail these comparisons, so they never reach the cast.
    const double column = inPixels(acrossWidth(x), width_);
    const double row = inPixels(acrossHeight(y), height_);
    if (!onArea(column, width_) || !onArea(row, height_)) {
        return std::nullopt;
    }
    return Pixel{nearestPixel(column), nearestPixel(row)};
}

std::optional<PixelSegment> SurfaceMapping::clipSegment(double x1, double y1, double x2,
                                                        double y2) const {
    if (width_ < 2 || height_ < 2) {
        return std::nullopt;
    }
    // Clipped in units of the distance between the corners, where even the
    // largest finite coordinates leave room for the differences below.
    const double u1 = acrossWidth(x1);
    const double v1 = acrossHeight(y1);
    const double du = acrossWidth(x2) - u1;
    const double dv = acrossHeight(y2) - v1;
    if (!std::isfinite(u1) || !std::isfinite(v1) || !std::isfinite(du) || !std::isfinite(dv)) {
        return std::nullopt;
    }
    const double marginU = halfPixelAcross(width_);
    const double marginV = halfPixelAcross(height_);
    double enter = 0.0;
    double leave = 1.0;
    if (!narrowToEdge(-du, u1 + marginU, enter, leave) ||
        !narrowToEdge(du, 1.0 + marginU - u1, enter, leave) ||
        !narrowToEdge(-dv, v1 + marginV, enter, leave) ||
        !narrowToEdge(dv, 1.0 + marginV - v1, enter, leave)) {
        return std::nullopt;
    }
    // The ends now lie on the area or on its outer edge, up to rounding.
    const auto end = [&](double t) {
        return Pixel{nearestPixelOnArea(inPixels(u1 + t * du, width_), width_),
                     nearestPixelOnArea(inPixels(v1 + t * dv, height_), height_)};
    };
    return PixelSegment{end(enter), end(leave)};
}

std::optional<Pixel> SurfaceMapping::anchorAt(double x, double y) const {
    const double column = inPixels(acrossWidth(x), width_);
    const double row = inPixels(acrossHeight(y), height_);
    if (!std::isfinite(column) || !std::isfinite(row)) {
        return std::nullopt;
    }
    return Pixel{nearestPixel(std::clamp(column, -kFarAway, kFarAway)),
                 nearestPixel(std::clamp(row, -kFarAway, kFarAway))};
}
