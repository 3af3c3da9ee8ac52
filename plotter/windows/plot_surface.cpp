/*
 * Draws into an off-screen image and copies that image to the widget on each repaint. The drawing
 * methods convert user coordinates through a mapping rebuilt on each call from the current scale
 * and image size, write into the image and request a repaint. After a resize the mapping therefore
 * follows the new image size.
 */
#include "plot_surface.h"
#include "plot_surface_accessible.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

PlotSurface::PlotSurface(QWidget *parent) : QFrame(parent) {
    installPlotSurfaceAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    // The frame must be set first: it narrows contentsRect(), from which the image takes its size.
    image_ = blankImage(contentsRect().size());
}

void PlotSurface::setScale(double left, double top, double right, double bottom) {
    scale_ = Scale{left, top, right, bottom};
}

SurfaceMapping PlotSurface::mapping() const {
    const int width = image_.width();
    const int height = image_.height();
    // Without a scale, an image of 300 by 200 pixels gets the corners (0, 0) and (299, 199), its
    // first and last pixels.
    const Scale scale = scale_.value_or(Scale{0.0, 0.0, width - 1.0, height - 1.0});
    return {scale.left, scale.top, scale.right, scale.bottom, width, height};
}

void PlotSurface::drawLine(double x1, double y1, double x2, double y2) {
    const auto segment = mapping().clipSegment(x1, y1, x2, y2);
    if (!segment) {
        return;
    }
    const QRgb colour = palette().color(foregroundRole()).rgb();
    forEachLinePixel(*segment,
                     [&](Pixel pixel) { image_.setPixel(pixel.column, pixel.row, colour); });
    update();
}

void PlotSurface::setPoint(double x, double y) {
    const auto pixel = mapping().pixelAt(x, y);
    if (!pixel) {
        return;
    }
    image_.setPixel(pixel->column, pixel->row, palette().color(foregroundRole()).rgb());
    update();
}

void PlotSurface::setTextPosition(double x, double y) {
    textX_ = x;
    textY_ = y;
}

void PlotSurface::printText(const QString &text) {
    const auto anchor = mapping().anchorAt(textX_, textY_);
    if (!anchor) {
        return;
    }
    QPainter painter(&image_);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    // drawText() takes the baseline, not the top: with the anchor at row 20 and an ascent of 12,
    // the baseline is row 32.
    painter.drawText(QPoint(anchor->column, anchor->row + painter.fontMetrics().ascent()), text);
    update();
}

void PlotSurface::clear() {
    image_.fill(palette().color(backgroundRole()));
    update();
}

QImage PlotSurface::blankImage(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette().color(backgroundRole()));
    return image;
}

void PlotSurface::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    const QSize size = contentsRect().size();
    if (size == image_.size()) {
        return;
    }
    // The form gives the surface its size once; should it ever change, what
    // has been drawn stays in place at the top left.
    QImage resized = blankImage(size);
    // The temporary painter ends with this statement, so painting is finished before the image is
    // assigned.
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
}

void PlotSurface::paintEvent(QPaintEvent *event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
    if (hasFocus()) {
        // The focus shows as the frame drawn in the highlight colour.
        painter.setPen(palette().color(QPalette::Highlight));
        // With a one-pixel pen drawRect() reaches one pixel past the rectangle's size; unadjusted,
        // the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        drawFrame(&painter);
    }
}
