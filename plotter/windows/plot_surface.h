#pragma once

#include "surface_mapping.h"

#include <QFrame>
#include <QImage>
#include <QString>

#include <optional>

class QPaintEvent;
class QResizeEvent;

// A drawing surface in the manner of a picture box: a user coordinate system
// set by its two corners, straight lines, single points, text printed at a
// current position, and clearing. Lines and points are one pixel wide in the
// widget's foreground colour, text is in the widget's font, and clearing
// paints the background colour; all three come from the widget's palette and
// font, which the surface leaves at their defaults.
//
// The drawing lives in an image of the drawing area's size (the widget inside
// its one-pixel frame) and is copied to the screen on every repaint: it
// survives the window being covered or minimised, and a repaint costs the same
// however much has been drawn. See SurfaceMapping for how user coordinates
// land on pixels. Anything off the area is clipped; a point or line with a
// NaN or infinite coordinate is not drawn.
class PlotSurface : public QFrame {
    Q_OBJECT
public:
    explicit PlotSurface(QWidget *parent = nullptr);

    // Sets the user coordinate system: (left, top) is the top left corner of
    // the drawing area, (right, bottom) its bottom right corner. Until it is
    // first set, user coordinates are pixels.
    void setScale(double left, double top, double right, double bottom);

    void drawLine(double x1, double y1, double x2, double y2);
    void setPoint(double x, double y);

    // Where the next printed text has its top left corner. Printing does not
    // move it.
    void setTextPosition(double x, double y);
    void printText(const QString &text);

    // Paints the whole area in the background colour; the coordinate system
    // and the text position stay.
    void clear();

    // What has been drawn, pixel for pixel.
    [[nodiscard]] const QImage &image() const { return image_; }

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

    [[nodiscard]] SurfaceMapping mapping() const;
    [[nodiscard]] QImage blankImage(QSize size) const;

    QImage image_;
    std::optional<Scale> scale_;
    double textX_ = 0.0;
    double textY_ = 0.0;
};
