#include "plotter/geometry/surface_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Ends of lines are clipped as fractions of the way from the centre of the
// first pixel to the centre of the last, along each side. Fractions up to this
// size leave room for their differences and sums, so no step of the clipping
// overflows; the plot's coordinate system puts every finite double within it.
constexpr double kFarthestFraction = std::numeric_limits<double>::max() / 8;

// One end of a line in those fractions.
struct LineEnd {
    double across;
    double down;
};

// The area's outer edges along one side, in those fractions.
struct Edges {
    double low;
    double high;
};

// Half a pixel beyond the centres of the first and the last of `pixels`.
Edges outerEdges(int pixels) {
    const double last = pixels - 1;
    return {-0.5 / last, (last + 0.5) / last};
}

// The edges an end lies beyond, one bit for each.
constexpr unsigned kLeft = 1;
constexpr unsigned kRight = 2;
constexpr unsigned kTop = 4;
constexpr unsigned kBottom = 8;

unsigned edgesBeyond(LineEnd end, Edges across, Edges down) {
    return (end.across < across.low ? kLeft : 0) | (end.across > across.high ? kRight : 0) |
           (end.down < down.low ? kTop : 0) | (end.down > down.high ? kBottom : 0);
}

// Moves `end` along the line onto `edge` of the side `along`, reckoned from
// `other`, which lies on the area's side of that edge: the moved end's other
// coordinate is a share (0 … 1) of the way from `other` to where it was, and
// kept between the two, so that rounding never moves it back beyond an edge
// it has been moved onto before.
void moveOntoEdge(LineEnd &end, const LineEnd &other, double LineEnd::*along,
                  double LineEnd::*beside, double edge) {
    const double share = (edge - other.*along) / (end.*along - other.*along);
    const double moved = other.*beside + (end.*beside - other.*beside) * share;
    end.*beside = std::clamp(moved, std::min(end.*beside, other.*beside),
                             std::max(end.*beside, other.*beside));
    end.*along = edge;
}

// Cohen–Sutherland clipping: moves the ends of the line onto the area; false
// when the line misses it. Each end is moved at most once along each side, so
// four moves settle every line; the count only guards the loop.
bool clipToArea(LineEnd &one, LineEnd &two, Edges across, Edges down) {
    for (int moves = 0;; ++moves) {
        const unsigned beyondOne = edgesBeyond(one, across, down);
        const unsigned beyondTwo = edgesBeyond(two, across, down);
        if ((beyondOne | beyondTwo) == 0) {
            return true;
        }
        if ((beyondOne & beyondTwo) != 0 || moves == 4) {
            return false;
        }
        LineEnd &end = beyondOne != 0 ? one : two;
        const LineEnd &other = beyondOne != 0 ? two : one;
        const unsigned beyond = beyondOne != 0 ? beyondOne : beyondTwo;
        if ((beyond & kLeft) != 0) {
            moveOntoEdge(end, other, &LineEnd::across, &LineEnd::down, across.low);
        } else if ((beyond & kRight) != 0) {
            moveOntoEdge(end, other, &LineEnd::across, &LineEnd::down, across.high);
        } else if ((beyond & kTop) != 0) {
            moveOntoEdge(end, other, &LineEnd::down, &LineEnd::across, down.low);
        } else {
            moveOntoEdge(end, other, &LineEnd::down, &LineEnd::across, down.high);
        }
    }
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

double SurfaceMapping::acrossOf(double x) const {
    return (x - left_) / (right_ - left_);
}

double SurfaceMapping::downOf(double y) const {
    return (y - top_) / (bottom_ - top_);
}

double SurfaceMapping::columnOf(double x) const {
    return acrossOf(x) * (width_ - 1);
}

double SurfaceMapping::rowOf(double y) const {
    return downOf(y) * (height_ - 1);
}

int SurfaceMapping::squareStart(double position, int devicePixelCount) const {
    return std::clamp(nearestPixel(position * ratio_), 0, devicePixelCount - dotSize_);
}

int SurfaceMapping::lineEndStart(double fraction, int pixels, int devicePixelCount) const {
    // The clipped end lies within the outer edges, half a pixel beyond the
    // edge pixels' centres, so the nearest pixel is on the area or next to it.
    const double position = fraction * (pixels - 1);
    const int pixel = nearestPixel(position);
    if (pixel <= 0) {
        return 0;
    }
    if (pixel >= pixels - 1) {
        return devicePixelCount - dotSize_;
    }
    return squareStart(position, devicePixelCount);
}

std::optional<Pixel> SurfaceMapping::pixelAt(double x, double y) const {
    const double column = columnOf(x);
    const double row = rowOf(y);
    if (!onArea(column, width_) || !onArea(row, height_)) {
        return std::nullopt;
    }
    return Pixel{squareStart(column, deviceWidth_), squareStart(row, deviceHeight_)};
}

std::optional<PixelSegment> SurfaceMapping::clipSegment(double x1, double y1, double x2,
                                                        double y2) const {
    if (width_ < 2 || height_ < 2) {
        return std::nullopt;
    }
    for (const double value : {left_, top_, right_, bottom_, ratio_}) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    LineEnd one{acrossOf(x1), downOf(y1)};
    LineEnd two{acrossOf(x2), downOf(y2)};
    for (const double fraction : {one.across, one.down, two.across, two.down}) {
        if (!(std::fabs(fraction) <= kFarthestFraction)) {
            return std::nullopt; // NaN, infinite, or too far to clip
        }
    }
    if (!(ratio_ > 0.0) || !clipToArea(one, two, outerEdges(width_), outerEdges(height_))) {
        return std::nullopt;
    }
    const auto squareAt = [this](LineEnd end) {
        return Pixel{lineEndStart(end.across, width_, deviceWidth_),
                     lineEndStart(end.down, height_, deviceHeight_)};
    };
    return PixelSegment{squareAt(one), squareAt(two)};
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
