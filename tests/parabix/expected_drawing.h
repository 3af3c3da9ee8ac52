#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct Pixel;

// The pixels of the drawing area that the curve of y = a·x² + b·x + c sets
// when the area spans −10 … 10 both ways, as a plot sets them: its samples,
// mapped onto the area's pixels. Points off the area have no pixel.
std::vector<Pixel> curvePixels(float a, float b, float c, QSize area);

// What the surface may show after a run of plots and clears, told to it in the
// order they happened, given the drawing of the axes and labels alone on a
// blank area.
//
// Before the first plot and after every clear the area is blank. After one
// plot it is exactly the axes and labels with the curve's pixels in ink over
// them. Every further plot sets its curve's pixels and prints the axes and
// labels again: the axes and the curves stay ink, the background stays where
// neither falls, and the smooth edges of the labels, printed over themselves
// or over curve pixels, darken from their first shade towards ink but never
// go beyond it.
class ExpectedDrawing {
public:
    ExpectedDrawing(QImage axesAndLabels, QRgb background, QRgb ink);

    void plotted(float a, float b, float c);
    void cleared();

    // The pixels of `drawing` that break those rules, a few of them spelt
    // out; empty when there are none.
    [[nodiscard]] QString faultsIn(const QImage &drawing) const;

    // How many pixels the curves since the last clear have set.
    [[nodiscard]] int curvePixelCount() const { return curvePixelCount_; }

private:
    QImage axesAndLabels_;
    QRgb background_;
    QRgb ink_;
    int plotsSinceClear_ = 0;
    // One flag per pixel, row by row: set by a curve since the last clear.
    std::vector<bool> onCurve_;
    int curvePixelCount_ = 0;
};
