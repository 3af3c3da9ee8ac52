// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <optional>

// A whole pixel of a drawing area, (0, 0) at its top left.
struct Pixel {
    int column;
    int row;
    bool operator==(const Pixel &) const = default;
};

// A rectangle of device pixels: its top left pixel and its size.
struct PixelRect {
    int column;
    int row;
    int width;
    int height;
    bool operator==(const PixelRect &) const = default;
};

// How many device pixels cover `pixels` logical pixels at `ratio` device
// pixels to the logical pixel: enough for all of them, a part pixel included.
[[nodiscard]] int devicePixels(int pixels, double ratio);

// A user coordinate system on a drawing area of width × height logical
// pixels, set by the user coordinates of its top left corner (left, top) and
// its bottom right corner (right, bottom), drawn on a grid of device pixels,
// `ratio` of them to a logical pixel along each side (1 on an ordinary screen,
// 2 at 200 % scaling; devicePixels() of them across the area).
//
// The corners land on the centres of the corner pixels, (left, top) on pixel
// (0, 0) and (right, bottom) on pixel (width − 1, height − 1), and the mapping
// is linear in between, in logical pixels:
//
//     column = (x − left) / (right − left) · (width − 1)
//     row    = (y − top) / (bottom − top) · (height − 1)
//
// A point is on the area when the logical pixel whose centre is nearest lies
// on it, so each pixel covers half a pixel on either side of its centre; the
// same points are on the area at every ratio. A point exactly between two
// pixels goes to the even one; on an odd number of pixels that keeps the
// mapping symmetric about the centre, and the midpoint of the corners lands
// exactly on the centre column and row: for −10 … 10 on 199 pixels, 0 lands on
// pixel 99, and 5 and −5 (on 148.5 and 49.5) on 148 and 50.
//
// On the device grid a point is a square one logical pixel wide: dotSize()
// device pixels along each side, the ratio rounded to a whole number (halves
// to even, so 1.5 gives 2) and at least 1. Its top left device pixel is
// column · ratio and row · ratio, rounded by the same rule, so the point sits
// at its own place on the finer grid rather than on a stretched logical
// pixel; a square that would reach beyond the grid's last pixel is moved back
// onto it. At ratio 1 a point is the single pixel above.
//
// The axes are the row and the column of device pixels of the origin's
// square, one point wide, and they run across the whole grid: from its first
// device pixel to its last, which at 175 % or 250 % lies partly beyond the
// last point's square (the grid has devicePixels() of them).
//
// Coordinates are mapped in floating point and checked before they become an
// int, so no coordinate, however large, NaN or infinite, can overflow the
// conversion or land off the area.
class SurfaceMapping {
public:
    SurfaceMapping(double left, double top, double right, double bottom, int width, int height,
                   double ratio = 1.0);

    // The device pixels along each side of a point, and the width of an axis.
    [[nodiscard]] int dotSize() const { return dotSize_; }

    // The top left device pixel of the square that the point (x, y) sets;
    // nothing when it lies off the area or when a coordinate is NaN or
    // infinite.
    [[nodiscard]] std::optional<Pixel> pixelAt(double x, double y) const;

    // The x axis and the y axis: the rows and the columns of device pixels
    // of the square that the origin (0, 0) sets, across the whole grid. Nothing
    // when the origin lies off the area.
    [[nodiscard]] std::optional<PixelRect> xAxis() const;
    [[nodiscard]] std::optional<PixelRect> yAxis() const;

    // The device pixel nearest to (x, y), on the area or off it, where a text
    // placed there starts; far-away positions are pulled in to a distance at
    // which no text reaches the area. Nothing when a coordinate is NaN or
    // infinite.
    [[nodiscard]] std::optional<Pixel> anchorAt(double x, double y) const;

private:
    // Where x and y lie in logical pixel units, as in the formulas above.
    [[nodiscard]] double columnOf(double x) const;
    [[nodiscard]] double rowOf(double y) const;
    // The first device pixel of a point's square along one side.
    [[nodiscard]] int squareStart(double position, int devicePixelCount) const;

    double left_;
    double top_;
    double right_;
    double bottom_;
    int width_;
    int height_;
    double ratio_;
    int deviceWidth_;
    int deviceHeight_;
    int dotSize_;
};
