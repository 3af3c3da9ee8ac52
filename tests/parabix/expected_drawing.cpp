/*
 * Predicts which pixels a plotting surface should show and lists where a drawing differs. Curve
 * samples are mapped to pixels; plotted() marks these in one flag per pixel and counts the plots,
 * and cleared() resets both. faultsIn() then picks the rule for a pixel from the plot count, its
 * flag and its colour in the reference image of axes and labels. It judges by the calls made so
 * far, so these have to match the surface's own plots and clears one for one.
 */
#include "expected_drawing.h"

#include "quadratic_samples.h"
#include "surface_mapping.h"

#include <QStringList>

#include <algorithm>
#include <utility>

std::vector<Pixel> curvePixels(float a, float b, float c, QSize area) {
    // y runs from 10 down to −10, as row 0 is at the top. A pixel hit by several samples appears
    // that many times in the result.
    const SurfaceMapping mapping(-10.0, 10.0, 10.0, -10.0, area.width(), area.height());
    std::vector<Pixel> pixels;
    for (const PlotPoint point : sampleQuadratic(a, b, c)) {
        if (const auto pixel = mapping.pixelAt(point.x, point.y)) {
            pixels.push_back(*pixel);
        }
    }
    return pixels;
}

namespace {

// The mask drops alpha, but the comparisons in faultsIn() include it, so two differing colours can
// print alike.
QString colourName(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
}

bool between(int value, int one, int other) {
    return value >= std::min(one, other) && value <= std::max(one, other);
}

// Every channel of `colour` lies between those of the two others.
bool mixOf(QRgb colour, QRgb one, QRgb other) {
    // The channels are judged apart, so no single mixing ratio has to fit: between grey 200 and
    // black, 150 passes and 210 does not.
    return between(qRed(colour), qRed(one), qRed(other)) &&
           between(qGreen(colour), qGreen(one), qGreen(other)) &&
           between(qBlue(colour), qBlue(one), qBlue(other));
}

constexpr int kFaultsSpeltOut = 8;

} // namespace

// onCurve_ is sized from the member, which is initialised first; the parameter has been moved from
// by then.
ExpectedDrawing::ExpectedDrawing(QImage axesAndLabels, QRgb background, QRgb ink)
    : axesAndLabels_(std::move(axesAndLabels)), background_(background), ink_(ink),
      onCurve_(static_cast<std::size_t>(axesAndLabels_.width() * axesAndLabels_.height())) {}

void ExpectedDrawing::plotted(float a, float b, float c) {
    // Counted even when the curve misses the area, because the axes and labels are printed all the
    // same.
    ++plotsSinceClear_;
    for (const Pixel pixel : curvePixels(a, b, c, axesAndLabels_.size())) {
        const auto index =
            static_cast<std::size_t>(pixel.row * axesAndLabels_.width() + pixel.column);
        // Keeps the count to distinct pixels, however many samples or curves meet there.
        if (!onCurve_[index]) {
            onCurve_[index] = true;
            ++curvePixelCount_;
        }
    }
}

void ExpectedDrawing::cleared() {
    plotsSinceClear_ = 0;
    std::fill(onCurve_.begin(), onCurve_.end(), false);
    curvePixelCount_ = 0;
}

QString ExpectedDrawing::faultsIn(const QImage &drawing) const {
    if (drawing.size() != axesAndLabels_.size()) {
        return QStringLiteral("the drawing is %1 × %2 pixels, not %3 × %4")
            .arg(drawing.width())
            .arg(drawing.height())
            .arg(axesAndLabels_.width())
            .arg(axesAndLabels_.height());
    }
    QStringList faults;
    int count = 0;
    const auto fault = [&](int column, int row, QRgb found, const QString &allowed) {
        if (++count <= kFaultsSpeltOut) {
            faults << QStringLiteral("(%1, %2) is %3, should be %4")
                          .arg(column)
                          .arg(row)
                          .arg(colourName(found), allowed);
        }
    };
    for (int row = 0; row < drawing.height(); ++row) {
        for (int column = 0; column < drawing.width(); ++column) {
            const QRgb found = drawing.pixel(column, row);
            if (plotsSinceClear_ == 0) {
                if (found != background_) {
                    fault(column, row, found, QStringLiteral("background (nothing plotted)"));
                }
                continue;
            }
            const QRgb reference = axesAndLabels_.pixel(column, row);
            // Curve pixels come first: ink stays ink when the edge of a label is printed over it.
            if (onCurve_[static_cast<std::size_t>(row * drawing.width() + column)]) {
                if (found != ink_) {
                    fault(column, row, found, QStringLiteral("ink (a curve point)"));
                }
            } else if (reference == background_ || reference == ink_) {
                // Plain background and full ink look the same after one plot or many, so the plot
                // count does not matter here.
                if (found != reference) {
                    fault(
                        column, row, found,
                        QStringLiteral("%1 as in the axes and labels").arg(colourName(reference)));
                }
            } else if (plotsSinceClear_ == 1) {
                if (found != reference) {
                    fault(column, row, found,
                          QStringLiteral("%1, a label's edge printed once")
                              .arg(colourName(reference)));
                }
            } else if (!mixOf(found, reference, ink_)) {
                fault(column, row, found,
                      QStringLiteral("a label's edge, from %1 to ink").arg(colourName(reference)));
            }
        }
    }
    // With 11 faults, eight are spelt out and the text ends in "and 3 more".
    if (count > kFaultsSpeltOut) {
        faults << QStringLiteral("and %1 more").arg(count - kFaultsSpeltOut);
    }
    return faults.join(QStringLiteral("; "));
}
