#include "plotter/geometry/surface_mapping.h"

#include "plotter/geometry/exact_integer.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// A fraction of exact integers with a positive denominator.
struct Fraction {
    ExactInteger numerator;
    ExactInteger denominator;
};

Fraction fraction(ExactInteger numerator, ExactInteger denominator) {
    if (denominator.sign() < 0) {
        return {-numerator, -denominator};
    }
    return {std::move(numerator), std::move(denominator)};
}

bool less(const Fraction &one, const Fraction &other) {
    return one.numerator * other.denominator < other.numerator * one.denominator;
}

// A positive double as a fraction of whole numbers.
Fraction exactly(double value) {
    const int shift = std::max(0, shiftToWhole(value));
    return {ExactInteger::fromScaledDouble(value, shift),
            ExactInteger::fromScaledDouble(1.0, shift)};
}

// One axis of a line, exactly: the ends lie at start / unit and
// (start + change) / unit half pixels from the centre of the first pixel, and
// the area's outer edges at low / unit and high / unit.
struct ExactAxis {
    ExactInteger start;
    ExactInteger change;
    ExactInteger low;
    ExactInteger high;
    ExactInteger unit;
};

// The axis of a line from `from` to `to` on a row or column of `pixels`
// pixels whose centres of the first and the last pixel lie at `first` and
// `last`; nothing when those two are the same.
std::optional<ExactAxis> exactAxis(double from, double to, double first, double last, int pixels) {
    // One power of two makes all four doubles whole numbers.
    int shift = 0;
    for (const double value : {from, to, first, last}) {
        shift = std::max(shift, shiftToWhole(value));
    }
    const ExactInteger origin = ExactInteger::fromScaledDouble(first, shift);
    ExactInteger unit = ExactInteger::fromScaledDouble(last, shift) - origin;
    if (unit.sign() == 0) {
        return std::nullopt;
    }
    // Half pixels: position = (value − first) / (last − first) · (pixels − 1) · 2.
    const ExactInteger halves(2 * static_cast<std::int64_t>(pixels - 1));
    ExactInteger start = (ExactInteger::fromScaledDouble(from, shift) - origin) * halves;
    ExactInteger end = (ExactInteger::fromScaledDouble(to, shift) - origin) * halves;
    if (unit.sign() < 0) {
        unit = -unit;
        start = -start;
        end = -end;
    }
    ExactInteger change = end - start;
    ExactInteger high = ExactInteger(2 * static_cast<std::int64_t>(pixels) - 1) * unit;
    return ExactAxis{std::move(start), std::move(change), -unit, std::move(high), std::move(unit)};
}

// Liang–Barsky clipping along one axis: narrows the part of the line between
// `enter` and `leave` (fractions of the way from its start) to where the axis
// lies between its edges; false when nothing is left.
bool clipAxis(const ExactAxis &axis, Fraction &enter, Fraction &leave) {
    if (axis.change.sign() == 0) {
        return axis.low <= axis.start && axis.start <= axis.high;
    }
    Fraction atLow = fraction(axis.low - axis.start, axis.change);
    Fraction atHigh = fraction(axis.high - axis.start, axis.change);
    if (axis.change.sign() < 0) {
        std::swap(atLow, atHigh); // entering at the high edge
    }
    if (less(enter, atLow)) {
        enter = std::move(atLow);
    }
    if (less(atHigh, leave)) {
        leave = std::move(atHigh);
    }
    return !less(leave, enter);
}

// The nearest whole number to numerator / denominator (denominator positive),
// halves to the even one, within 0 … last.
int nearestWithin(const ExactInteger &numerator, const ExactInteger &denominator, int last) {
    const ExactInteger twice = numerator + numerator;
    // The smallest k with value ≤ k + ½.
    int low = 0;
    int high = last;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (twice <= ExactInteger(2 * static_cast<std::int64_t>(middle) + 1) * denominator) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (low < last && low % 2 == 1 &&
        twice == ExactInteger(2 * static_cast<std::int64_t>(low) + 1) * denominator) {
        ++low;
    }
    return low;
}

// The first device pixel of the square at `along` the way on `axis`: its
// position in logical pixels times the ratio, rounded, within 0 … last.
int squareStartAt(const ExactAxis &axis, const Fraction &along, const Fraction &ratio, int last) {
    // position = (start + along · change) / unit / 2 logical pixels.
    const ExactInteger halves = axis.start * along.denominator + axis.change * along.numerator;
    return nearestWithin(halves * ratio.numerator,
                         ExactInteger(2) * axis.unit * along.denominator * ratio.denominator, last);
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

std::optional<PixelSegment> SurfaceMapping::clipSegment(double x1, double y1, double x2,
                                                        double y2) const {
    if (width_ < 2 || height_ < 2) {
        return std::nullopt;
    }
    for (const double value : {x1, y1, x2, y2, left_, top_, right_, bottom_, ratio_}) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    const auto columns = exactAxis(x1, x2, left_, right_, width_);
    const auto rows = exactAxis(y1, y2, top_, bottom_, height_);
    if (!columns || !rows || !(ratio_ > 0.0)) {
        return std::nullopt;
    }
    Fraction enter{ExactInteger(0), ExactInteger(1)};
    Fraction leave{ExactInteger(1), ExactInteger(1)};
    if (!clipAxis(*columns, enter, leave) || !clipAxis(*rows, enter, leave)) {
        return std::nullopt;
    }
    const Fraction ratio = exactly(ratio_);
    const auto squareAt = [&](const Fraction &along) {
        return Pixel{squareStartAt(*columns, along, ratio, deviceWidth_ - dotSize_),
                     squareStartAt(*rows, along, ratio, deviceHeight_ - dotSize_)};
    };
    return PixelSegment{squareAt(enter), squareAt(leave)};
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
