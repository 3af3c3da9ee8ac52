// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/plot_surface.h"
#include "parabix/geometry/quadratic_samples.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace parabix {

namespace {

// Of two shades, the one nearer to the ink, channel by channel.
QRgb nearerToInk(QRgb ink, QRgb one, QRgb other) {
    const auto nearer = [](int target, int first, int second) {
        return std::abs(first - target) <= std::abs(second - target) ? first : second;
    };
    return qRgb(nearer(qRed(ink), qRed(one), qRed(other)),
                nearer(qGreen(ink), qGreen(one), qGreen(other)),
                nearer(qBlue(ink), qBlue(one), qBlue(other)));
}

} // namespace

PlotSurface::PlotSurface(QWidget *parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    fitImage();
    updateMapping();
}

void PlotSurface::setScale(double left, double top, double right, double bottom) {
    record({StepKind::Scale, left, top, right, bottom});
    scale_ = Scale{left, top, right, bottom};
    // Every plot starts here: the image is brought to the screen's current
    // resolution once for all that the plot draws.
    fitImage();
    updateMapping();
}

void PlotSurface::updateMapping() {
    const int width = contentsRect().width();
    const int height = contentsRect().height();
    const Scale scale = scale_.value_or(Scale{0.0, 0.0, width - 1.0, height - 1.0});
    mapping_ = SurfaceMapping(scale.left, scale.top, scale.right, scale.bottom, width, height,
                              image_.devicePixelRatio());
}

QRgb PlotSurface::ink() const {
    return palette().color(foregroundRole()).rgb();
}

qreal PlotSurface::drawingRatio() const {
    return replayRatio_.value_or(devicePixelRatioF());
}

void PlotSurface::record(Step step) {
    if (!replayRatio_) {
        steps_.push_back(step);
    }
}

QImage PlotSurface::imageAt(qreal ratio) {
    // The steps are carried out again on an image of their own, the
    // surface's state put back afterwards.
    const QImage image = image_;
    const std::optional<Scale> scale = scale_;
    const SurfaceMapping mapping = mapping_;
    const double textX = textX_;
    const double textY = textY_;
    replayRatio_ = ratio;
    image_ = QImage();
    scale_.reset();
    textX_ = 0.0;
    textY_ = 0.0;
    fitImage();
    updateMapping();
    for (const Step &step : steps_) {
        switch (step.kind) {
        case StepKind::Scale:
            setScale(step.x, step.y, step.right, step.bottom);
            break;
        case StepKind::Axes:
            drawAxes();
            break;
        case StepKind::TextPosition:
            setTextPosition(step.x, step.y);
            break;
        case StepKind::Text:
            printText(texts_.at(static_cast<qsizetype>(step.x)));
            break;
        case StepKind::Point:
            setPoint(step.x, step.y);
            break;
        case StepKind::Quadratic:
            setQuadraticPoints(static_cast<float>(step.x), static_cast<float>(step.y),
                               static_cast<float>(step.right));
            break;
        }
    }
    QImage drawn = image_;
    replayRatio_.reset();
    image_ = image;
    scale_ = scale;
    mapping_ = mapping;
    textX_ = textX;
    textY_ = textY;
    return drawn;
}

void PlotSurface::repaintLater() {
    // Qt gathers the requests into one repaint anyway, but each costs a
    // little: for a plot, more than setting all its points. A hidden surface
    // is painted whole when it is shown, and Qt drops a request for it.
    if (!repaintAsked_ && !replayRatio_ && isVisible() && updatesEnabled()) {
        repaintAsked_ = true;
        update();
    }
}

void PlotSurface::fillRect(PixelRect rect, QRgb colour) {
    const int right = std::min(rect.column + rect.width, image_.width());
    const int bottom = std::min(rect.row + rect.height, image_.height());
    for (int row = std::max(rect.row, 0); row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image_.scanLine(row));
        for (int column = std::max(rect.column, 0); column < right; ++column) {
            line[column] = colour;
        }
    }
}

void PlotSurface::drawAxes() {
    record({StepKind::Axes, 0.0, 0.0, 0.0, 0.0});
    const QRgb colour = ink();
    for (const auto &axis : {mapping_.xAxis(), mapping_.yAxis()}) {
        if (axis) {
            fillRect(*axis, colour);
        }
    }
    repaintLater();
}

bool PlotSurface::drawPoint(double x, double y, QRgb colour) {
    const auto pixel = mapping_.pixelAt(x, y);
    if (!pixel) {
        return false;
    }
    const int size = mapping_.dotSize();
    fillRect(PixelRect{pixel->column, pixel->row, size, size}, colour);
    return true;
}

void PlotSurface::setPoint(double x, double y) {
    record({StepKind::Point, x, y, 0.0, 0.0});
    if (drawPoint(x, y, ink())) {
        repaintLater();
    }
}

void PlotSurface::setQuadraticPoints(float a, float b, float c) {
    record({StepKind::Quadratic, a, b, c, 0.0});
    const QRgb colour = ink();
    bool drawn = false;
    for (const PlotPoint point : sampleQuadratic(a, b, c)) {
        drawn = drawPoint(point.x, point.y, colour) || drawn;
    }
    if (drawn) {
        repaintLater();
    }
}

void PlotSurface::setTextPosition(double x, double y) {
    record({StepKind::TextPosition, x, y, 0.0, 0.0});
    textX_ = x;
    textY_ = y;
}

const PlotSurface::ShadedText &PlotSurface::shadedText(const QString &text) {
    const qreal ratio = image_.devicePixelRatio();
    const QColor inkColour = palette().color(foregroundRole());
    const QColor background = palette().color(backgroundRole());
    for (const ShadedText &shaded : shadedTexts_) {
        if (shaded.text == text && shaded.font == font() && shaded.ratio == ratio &&
            shaded.ink == inkColour && shaded.background == background) {
            return shaded;
        }
    }
    const QFontMetrics metrics(font());
    // The text alone on a blank patch of the area with room all round, its
    // top left corner on the anchor's device pixel.
    const int margin = metrics.height();
    const int deviceMargin = static_cast<int>(std::ceil(margin * ratio));
    const QRect box = metrics.boundingRect(text) | QRect(0, 0, metrics.horizontalAdvance(text), 1);
    QImage patch =
        blankImage(QSize(static_cast<int>(std::ceil((box.right() + 2 * margin) * ratio)),
                         static_cast<int>(std::ceil((metrics.height() + 2 * margin) * ratio))),
                   ratio);
    {
        QPainter painter(&patch);
        painter.setPen(inkColour);
        painter.setFont(font());
        painter.drawText(
            QPointF(deviceMargin / ratio, deviceMargin / ratio + painter.fontMetrics().ascent()),
            text);
    }
    ShadedText shaded{text, font(), ratio, inkColour, background, deviceMargin, {}};
    for (int row = 0; row < patch.height(); ++row) {
        const auto *shades = reinterpret_cast<const QRgb *>(patch.constScanLine(row));
        for (int column = 0; column < patch.width(); ++column) {
            if (shades[column] != background.rgb()) {
                shaded.pixels.push_back(ShadedPixel{row, column, shades[column]});
            }
        }
    }
    // A plot prints two labels; a few more are kept for any other texts.
    constexpr std::size_t kTextsKept = 4;
    if (shadedTexts_.size() == kTextsKept) {
        shadedTexts_.erase(shadedTexts_.begin());
    }
    shadedTexts_.push_back(std::move(shaded));
    return shadedTexts_.back();
}

void PlotSurface::printText(const QString &text) {
    if (!replayRatio_) {
        record({StepKind::Text, static_cast<double>(texts_.size()), 0.0, 0.0, 0.0});
        texts_.append(text);
    }
    const auto anchor = mapping_.anchorAt(textX_, textY_);
    if (!anchor) {
        return;
    }
    const ShadedText &shaded = shadedText(text);
    const QRgb colour = ink();
    const int left = anchor->column - shaded.deviceMargin;
    const int top = anchor->row - shaded.deviceMargin;
    for (const ShadedPixel &pixel : shaded.pixels) {
        const int row = top + pixel.row;
        const int column = left + pixel.column;
        if (row >= 0 && row < image_.height() && column >= 0 && column < image_.width()) {
            auto *line = reinterpret_cast<QRgb *>(image_.scanLine(row));
            line[column] = nearerToInk(colour, line[column], pixel.shade);
        }
    }
    repaintLater();
}

void PlotSurface::clear() {
    // What was drawn before is gone; the coordinate system and the text
    // position stay for what comes next.
    steps_.clear();
    texts_.clear();
    if (scale_) {
        record({StepKind::Scale, scale_->left, scale_->top, scale_->right, scale_->bottom});
    }
    record({StepKind::TextPosition, textX_, textY_, 0.0, 0.0});
    fitImage();
    image_.fill(palette().color(backgroundRole()));
    repaintLater();
}

QImage PlotSurface::blankImage(QSize deviceSize, qreal ratio) const {
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(backgroundRole()));
    return image;
}

void PlotSurface::fitImage() {
    const QSize area = contentsRect().size();
    const qreal ratio = drawingRatio();
    const QSize deviceSize(devicePixels(area.width(), ratio), devicePixels(area.height(), ratio));
    if (deviceSize == image_.size() && ratio == image_.devicePixelRatio()) {
        return;
    }
    // The form gives the surface its size once, and the ratio changes only
    // when the window moves to a screen of another scale: what has been drawn
    // stays in place at the top left, scaled to the new ratio.
    QImage fitted = blankImage(deviceSize, ratio);
    if (!image_.isNull()) {
        QPainter(&fitted).drawImage(0, 0, image_);
    }
    image_ = fitted;
    updateMapping();
}

void PlotSurface::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    fitImage();
}

void PlotSurface::paintEvent(QPaintEvent *event) {
    Q_UNUSED(event);
    repaintAsked_ = false;
    fitImage();
    QPainter painter(this);
    if (hasFocus()) {
        // The focus shows as the frame drawn in the highlight colour.
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        drawFrame(&painter);
    }
    // The drawing is copied device pixel for device pixel: its top left goes
    // to the first device pixel whose centre lies in the area, which at a
    // fractional scale need not start on a whole device pixel. It is painted
    // last, whole, over the device pixel it may share with the frame.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF start = toDevice.map(QPointF(contentsRect().topLeft()));
    const QPointF firstPixel(std::ceil(start.x() - 0.5), std::ceil(start.y() - 0.5));
    painter.drawImage(toDevice.inverted().map(firstPixel), image_);
}

} // namespace parabix
