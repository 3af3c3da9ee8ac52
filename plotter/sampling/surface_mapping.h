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

// A user coordinate system on a drawing area of width × height pixels, set by
// the user coordinates of its top left corner (left, top) and its bottom right
// corner (right, bottom).
//
// The corners land on the centres of the corner pixels, (left, top) on pixel
// (0, 0) and (right, bottom) on pixel (width − 1, height − 1), and the mapping
// is linear in between:
//
//     column = (x − left) / (right − left) · (width − 1)
//     row    = (y − top) / (bottom − top) · (height − 1)
//
// A point sets the pixel whose centre is nearest, so each pixel covers half a
// pixel on either side of its centre. A point exactly between two pixels goes
// to the even one; on an odd number of pixels that keeps the mapping
// symmetric about the centre, and the midpoint of the corners lands exactly
// on the centre column and row: for −10 … 10 on 199 pixels, 0 lands on pixel
// 99, and 5 and −5 (on 148.5 and 49.5) on 148 and 50.
//
// Everything is clipped in floating point before it becomes an int, so no
// coordinate, however large, NaN or infinite, can overflow the conversion.
class SurfaceMapping {
public:
    SurfaceMapping(double left, double top, double right, double bottom, int width, int height);

    // The pixel that the point (x, y) sets; nothing when it lies off the area
    // or when a coordinate is NaN or infinite.
    [[nodiscard]] std::optional<Pixel> pixelAt(double x, double y) const;

    // The part of the line from (x1, y1) to (x2, y2) that lies on the area;
    // nothing when the line misses the area, a coordinate is NaN, infinite or
    // too large to map, or the area is less than two pixels wide or high.
    [[nodiscard]] std::optional<PixelSegment> clipSegment(double x1, double y1, double x2,
                                                          double y2) const;

    // The pixel nearest to (x, y), on the area or off it, where a text placed
    // there starts; far-away positions are pulled in to a distance at which no
    // text reaches the area. Nothing when a coordinate is NaN or infinite.
    [[nodiscard]] std::optional<Pixel> anchorAt(double x, double y) const;

private:
    // The position across the area from 0 (left or top corner) to 1 (right or
    // bottom corner).
    [[nodiscard]] double acrossWidth(double x) const;
    [[nodiscard]] double acrossHeight(double y) const;

    double left_;
    double top_;
    double right_;
    double bottom_;
    int width_;
    int height_;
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
