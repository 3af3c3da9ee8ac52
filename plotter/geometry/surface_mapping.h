#pragma once

#include <optional>

// A whole pixel of a drawing area, (0, 0) at its top left.
struct Pixel {
    int column;
    int row;
    bool operator==(const Pixel &) const = default;
};

// A straight line between two pixels, both ends on the area.
struct PixelSegment {
    Pixel from;
    Pixel to;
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
// A line is a run of such squares, except at an end on an edge pixel of the
// area: that square lies on the edge of the device grid, so a line reaching
// the first or last pixel of a row or column reaches the grid's first or last
// device pixel at every ratio. (The grid has devicePixels() of them, and at
// 175 % or 250 % its last one lies partly beyond the last point's square.)
//
// Coordinates are mapped and lines clipped in floating point, and clipped
// before they become an int, so no coordinate, however large, NaN or
// infinite, can overflow the conversion or land off the area.
class SurfaceMapping {
public:
    SurfaceMapping(double left, double top, double right, double bottom, int width, int height,
                   double ratio = 1.0);

    // The device pixels along each side of a point, and the width of a line.
    [[nodiscard]] int dotSize() const { return dotSize_; }

    // The top left device pixel of the square that the point (x, y) sets;
    // nothing when it lies off the area or when a coordinate is NaN or
    // infinite.
    [[nodiscard]] std::optional<Pixel> pixelAt(double x, double y) const;

    // The part of the line from (x1, y1) to (x2, y2) that lies on the area, as
    // the top left device pixels of the squares at its two ends; a line sets
    // the squares of the pixels between them (forEachLinePixel). Nothing when
    // the line misses the area, a coordinate is NaN or infinite, or the area is
    // less than two pixels wide or high. Lines are clipped to the area's outer
    // edges, half a pixel beyond the centres of its edge pixels, in double
    // precision: an end on the area keeps its own pixel, and an end off it
    // moves to where the line meets the edge, reckoned from the other end. So
    // a level or upright line, or one with an end on the area, is clipped to
    // the pixel however far off its other end lies; when both ends of a
    // sloped line lie further off than about 10^15 pixels, rounding can put
    // its clipped ends anywhere on the area. Every pixel set lies on it.
    [[nodiscard]] std::optional<PixelSegment> clipSegment(double x1, double y1, double x2,
                                                          double y2) const;

    // The device pixel nearest to (x, y), on the area or off it, where a text
    // placed there starts; far-away positions are pulled in to a distance at
    // which no text reaches the area. Nothing when a coordinate is NaN or
    // infinite.
    [[nodiscard]] std::optional<Pixel> anchorAt(double x, double y) const;

private:
    // Where x and y lie as fractions of the way from the first pixel's centre
    // to the last one's, and in logical pixel units, as in the formulas above.
    [[nodiscard]] double acrossOf(double x) const;
    [[nodiscard]] double downOf(double y) const;
    [[nodiscard]] double columnOf(double x) const;
    [[nodiscard]] double rowOf(double y) const;
    // The first device pixel of a point's square along one side.
    [[nodiscard]] int squareStart(double position, int devicePixelCount) const;
    // The same for a line's end at `fraction` of the way along a side of
    // `pixels` pixels, which lies on the grid's edge on an edge pixel.
    [[nodiscard]] int lineEndStart(double fraction, int pixels, int devicePixelCount) const;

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

// The pixels of the line from `from` to `to`, both ends included, in order
// (Bresenham's algorithm).
template <typename SetPixel> void forEachLinePixel(PixelSegment line, SetPixel setPixel) {
    const int dx = line.to.column > line.from.column ? line.to.column - line.from.column
                                                     : line.from.column - line.to.column;
    const int dy =
        line.to.row > line.from.row ? line.to.row - line.from.row : line.from.row - line.to.row;
    const int stepColumn = line.from.column < line.to.column ? 1 : -1;
    const int stepRow = line.from.row < line.to.row ? 1 : -1;
    int error = dx - dy;
    Pixel at = line.from;
    for (;;) {
        setPixel(at);
        if (at == line.to) {
            return;
        }
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            at.column += stepColumn;
        }
        if (twice < dx) {
            error += dx;
            at.row += stepRow;
        }
    }
}
