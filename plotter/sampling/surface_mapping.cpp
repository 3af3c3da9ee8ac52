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

// The nearest whole pixel to a position in pixel units, halves to the even
// one: a position and its mirror image about the centre round alike.
int nearestPixel(double position) {
    return static_cast<int>(std::nearbyint(position));
}

// The pixel of a row or column of `pixels` that a position falls on, if any.
// Only positions near the area reach the conversion, and NaN fails both tests.
std::optional<int> pixelOnArea(double position, int pixels) {
    if (!(position >= -1.0 && position <= pixels)) {
        return std::nullopt;
    }
    const int pixel = nearestPixel(position);
    if (pixel < 0 || pixel >= pixels) {
        return std::nullopt;
    }
    return pixel;
}

// The nearest pixel of the area to any position in pixel units.
int nearestPixelOnArea(double position, int pixels) {
    // fmax/fmin also turn a NaN into an edge pixel.
    return nearestPixel(std::fmin(std::fmax(position, 0.0), pixels - 1.0));
}

// The half pixel around the area, as a part of the distance between the
// corners: lines are clipped to the area's outer edges, not to the centres of
// its edge pixels.
double halfPixelAcross(int pixels) {
    return 0.5 / (pixels - 1);
}

// One end of a line as clipping cuts it down: where along the line it lies
// (0 at the start, 1 at the end) and its coordinates where they are known
// exactly, at an original end or on the edge that made the cut.
struct Cut {
    double along = 0.0;
    std::optional<double> u;
    std::optional<double> v;
};

// An edge of the area: the line reaches it at `room / toward` along its
// length; `toward` < 0 means the line enters the area there.
struct Edge {
    double toward = 0.0;
    double room = 0.0;
    std::optional<double> u;
    std::optional<double> v;
};

// Liang–Barsky clipping against one edge; false when nothing is left.
bool cutAt(const Edge &edge, Cut &enter, Cut &leave) {
    if (edge.toward == 0.0) {
        return edge.room >= 0.0;
    }
    const double at = edge.room / edge.toward;
    if (edge.toward < 0.0) {
        if (at > leave.along) {
            return false;
        }
        if (at > enter.along) {
            enter = Cut{at, edge.u, edge.v};
        }
    } else {
        if (at < enter.along) {
            return false;
        }
        if (at < leave.along) {
            leave = Cut{at, edge.u, edge.v};
        }
    }
    return true;
}

// The point `along` the way from `from` to `to` (`span` = to − from),
// reckoned from the nearer end so that the far end's size costs no precision.
double pointAlong(double from, double to, double span, double along) {
    return along <= 0.5 ? from + along * span : to - (1.0 - along) * span;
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
    const auto column = pixelOnArea(inPixels(acrossWidth(x), width_), width_);
    const auto row = pixelOnArea(inPixels(acrossHeight(y), height_), height_);
    if (!column || !row) {
        return std::nullopt;
    }
    return Pixel{*column, *row};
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
    const double u2 = acrossWidth(x2);
    const double v2 = acrossHeight(y2);
    const double du = u2 - u1;
    const double dv = v2 - v1;
    if (!std::isfinite(du) || !std::isfinite(dv)) {
        return std::nullopt; // also when an end is NaN or infinite
    }
    // The outer edges of the area, half a pixel beyond the edge pixels' centres.
    const double lowU = -halfPixelAcross(width_);
    const double highU = 1.0 - lowU;
    const double lowV = -halfPixelAcross(height_);
    const double highV = 1.0 - lowV;
    const Edge edges[] = {
        {-du, u1 - lowU, lowU, std::nullopt},
        {du, highU - u1, highU, std::nullopt},
        {-dv, v1 - lowV, std::nullopt, lowV},
        {dv, highV - v1, std::nullopt, highV},
    };
    Cut enter{0.0, u1, v1};
    Cut leave{1.0, u2, v2};
    for (const Edge &edge : edges) {
        if (!cutAt(edge, enter, leave)) {
            return std::nullopt;
        }
    }
    // The ends now lie on the area or on its outer edge, up to rounding.
    const auto pixelOf = [&](const Cut &cut) {
        const double u = cut.u.value_or(pointAlong(u1, u2, du, cut.along));
        const double v = cut.v.value_or(pointAlong(v1, v2, dv, cut.along));
        return Pixel{nearestPixelOnArea(inPixels(u, width_), width_),
                     nearestPixelOnArea(inPixels(v, height_), height_)};
    };
    return PixelSegment{pixelOf(enter), pixelOf(leave)};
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
