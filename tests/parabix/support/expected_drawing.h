// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QImage>
#include <QString>

#include <vector>

// A device pixel of the drawing, (0, 0) at its top left.
struct DevicePixel {
    int column;
    int row;
};

// The side of a point's square on the device grid at `ratio` device pixels to
// the logical pixel: the ratio rounded to a whole number, halves to even, and
// at least 1.
int squareSide(double ratio);

// The top left device pixels of the squares that the curve of
// y = a·x² + b·x + c sets on a drawing area of `area` logical pixels spanning
// −10 … 10 both ways, at `ratio`: x from −10 by steps of 0.01, both
// coordinates rounded to float, each point on the logical pixel whose centre
// is nearest (halves to even) if that lies on the area, and its square's top
// left at its logical position times the ratio, rounded the same way and
// kept on the grid. Written out here on its own, apart from the program's
// sampling and mapping.
std::vector<DevicePixel> curveSquares(float a, float b, float c, QSize area, double ratio = 1.0);

// What the surface may show after a run of plots and clears, told to it in the
// order they happened, given the drawing of the axes and labels alone on a
// blank area (at the device resolution it was drawn at).
//
// Before the first plot and after every clear the area is blank. After any
// number of plots it is exactly the axes and labels with the squares of every
// curve since the last clear in ink over them: printing the labels again
// changes nothing, and the labels leave the curves' pixels in ink.
class ExpectedDrawing {
public:
    ExpectedDrawing(QImage axesAndLabels, QRgb background, QRgb ink);

    void plotted(float a, float b, float c);
    void cleared();

    // The pixels of `drawing` that break those rules, a few of them spelt
    // out; empty when there are none.
    [[nodiscard]] QString faultsIn(const QImage &drawing) const;

    // How many device pixels the curves since the last clear have set.
    [[nodiscard]] int curvePixelCount() const { return curvePixelCount_; }

private:
    QImage axesAndLabels_;
    QRgb background_;
    QRgb ink_;
    double ratio_;
    QSize logicalArea_;
    int plotsSinceClear_ = 0;
    // One flag per device pixel, row by row: set by a curve since the last
    // clear.
    std::vector<bool> onCurve_;
    int curvePixelCount_ = 0;
};
