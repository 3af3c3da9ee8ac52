// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "parabix/geometry/surface_mapping.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QPaintEvent;
class QResizeEvent;

namespace parabix {

// A drawing surface in the manner of a picture box: a user coordinate system
// set by its two corners, the two axes, single points, text printed at a
// current position, and clearing. Axes and points are one (logical) pixel
// wide in the widget's foreground colour, text is in the widget's font, and
// clearing paints the background colour; all three come from the widget's
// palette and font, which the surface leaves at their defaults.
//
// The drawing lives in an image of the drawing area (the widget inside its
// one-pixel frame) at the screen's resolution: at 200 % scaling it holds two
// device pixels for every logical pixel along each side, and points, lines and
// text are set on that finer grid, so they are as sharp as the window's own
// text. The image is copied to the screen on every repaint: the drawing
// survives the window being covered, resized or minimised, and a repaint costs
// the same however much has been drawn. See SurfaceMapping for how user
// coordinates land on device pixels. A point off the area, or with a NaN or
// infinite coordinate, is not drawn.
//
// Drawing asks for one repaint of the whole area, which the event loop
// carries out after the handler: a plot sets 2001 points and asks once.
//
// Text is printed so that printing it again at the same place changes nothing:
// its smooth edges are shaded as on a blank area and then kept only where they
// are nearer to the ink than what is already there, so labels printed over
// themselves do not grow bold, and points and lines under them stay ink.
class PlotSurface : public QFrame {
    Q_OBJECT
public:
    explicit PlotSurface(QWidget *parent = nullptr);

    // Sets the user coordinate system: (left, top) is the top left corner of
    // the drawing area, (right, bottom) its bottom right corner. Until it is
    // first set, user coordinates are pixels.
    void setScale(double left, double top, double right, double bottom);

    // The x axis and the y axis through the origin, each across the whole
    // area, from the first device pixel of an edge to the last.
    void drawAxes();
    void setPoint(double x, double y);
    // The points of y = a·x² + b·x + c that a plot sets (sampleQuadratic),
    // each set as setPoint() sets it, in order. Kept as one drawing call, its
    // coefficients, which imageAt() samples again: the same points to the
    // bit, so that a press does not add thousands of points to the record.
    void setQuadraticPoints(float a, float b, float c);

    // Where the next printed text has its top left corner. Printing does not
    // move it.
    void setTextPosition(double x, double y);
    void printText(const QString &text);

    // Paints the whole area in the background colour; the coordinate system
    // and the text position stay.
    void clear();

    // What has been drawn, device pixel for device pixel, with the device
    // pixel ratio it was drawn at.
    [[nodiscard]] const QImage &image() const { return image_; }
    // What has been drawn since the last clearing, drawn again on a grid of
    // `ratio` device pixels to the logical pixel: at 4 the drawing as the
    // surface makes it at 400 % scaling, each point, line and letter set at
    // that resolution (not the screen's image enlarged).
    [[nodiscard]] QImage imageAt(qreal ratio);
    // How many drawing calls imageAt() keeps for that, those since the last
    // clearing: a plot's points, set by setQuadraticPoints(), count as one.
    [[nodiscard]] std::size_t recordedCalls() const { return steps_.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Scale {
        double left;
        double top;
        double right;
        double bottom;
    };

    // Sets the mapping for the image and the coordinate system as they are.
    void updateMapping();
    [[nodiscard]] QImage blankImage(QSize deviceSize, qreal ratio) const;
    // Gives the image the drawing area's size at the screen's current
    // resolution, keeping what has been drawn; done on every resize, repaint,
    // clear and plot (setScale), not for every point.
    void fitImage();
    // Sets the device pixels of `rect` that lie on the image.
    void fillRect(PixelRect rect, QRgb colour);
    [[nodiscard]] QRgb ink() const;
    // Asks for a repaint of the whole area unless one is asked for already.
    void repaintLater();
    // The device pixel ratio the image is made at: the screen's, or the one
    // imageAt() draws again at.
    [[nodiscard]] qreal drawingRatio() const;

    // Sets the square of the point (x, y) unless it lies off the area; true
    // when it was set.
    bool drawPoint(double x, double y, QRgb colour);

    // One drawing call since the last clearing, kept for imageAt(): its kind
    // and its arguments (for printText, the index of its text in texts_; for
    // setQuadraticPoints, the three floats, which a double holds exactly).
    enum class StepKind { Scale, Axes, TextPosition, Text, Point, Quadratic };
    struct Step {
        StepKind kind;
        double x;
        double y;
        double right;
        double bottom;
    };
    void record(Step step);

    // A text shaded on a blank patch with room all round, as printText sets
    // it: the patch's pixels that differ from the background, from the
    // patch's top left corner, which lies `deviceMargin` device pixels above
    // and left of the text's.
    struct ShadedPixel {
        int row;
        int column;
        QRgb shade;
    };
    struct ShadedText {
        QString text;
        QFont font;
        qreal ratio;
        QColor ink;
        QColor background;
        int deviceMargin;
        std::vector<ShadedPixel> pixels;
    };
    // The text shaded in the present font, colours and device pixel ratio;
    // kept for the next prints of it, as a plot prints its two labels again.
    const ShadedText &shadedText(const QString &text);

    QImage image_;
    std::optional<Scale> scale_;
    SurfaceMapping mapping_{0.0, 0.0, 1.0, 1.0, 2, 2};
    double textX_ = 0.0;
    double textY_ = 0.0;
    // A repaint has been asked for and has not come yet.
    bool repaintAsked_ = false;
    // The texts shaded last, the newest last.
    std::vector<ShadedText> shadedTexts_;
    std::vector<Step> steps_;
    QStringList texts_;
    // Set while imageAt() draws again.
    std::optional<qreal> replayRatio_;
};

} // namespace parabix
