// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/parabix/support/expected_drawing.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

// Works out independently which device pixels a plotted curve should cover, then compares a real
// drawing with that expectation pixel by pixel. Each plot turns its coefficients into squares and
// marks their pixels in a flag array, which gathers all curves until a clear resets it. The
// comparison picks blank background, curve ink or the reference image for each pixel from those
// flags and the number of plots since the clear. The scale comes from the reference image, and a
// point's square has the rounded scale as its side, but at least one pixel.
int squareSide(double ratio) {
    return std::max(1, static_cast<int>(std::nearbyint(ratio)));
}

// Returns the top left device pixel of each visible point, in plotting order and with duplicates.
// For a width of 199 at 150 % the grid has ⌈298.5⌉ = 299 columns, so the last square of side 2
// starts at 297.
std::vector<DevicePixel> curveSquares(float a, float b, float c, QSize area, double ratio) {
    const int side = squareSide(ratio);
    const int lastColumn = static_cast<int>(std::ceil(area.width() * ratio)) - side;
    const int lastRow = static_cast<int>(std::ceil(area.height() * ratio)) - side;
    std::vector<DevicePixel> squares;
    // The step is added up on purpose: the rounding errors of the sum are part of the expected
    // points, and computing x from an index would shift some of them.
    for (double x = -10.0; x <= 10.0; x += 0.01) {
        const double y = ((static_cast<double>(a) * x) * x + static_cast<double>(b) * x) +
                         static_cast<double>(c);
        // Both coordinates pass through float before the mapping, so the last x, just under 10,
        // becomes exactly 10.
        const double pointX = static_cast<float>(x);
        const double pointY = static_cast<float>(y);
        // −10 … 10 onto the centres of the pixels 0 … width − 1, y downwards.
        const double column = (pointX + 10.0) / 20.0 * (area.width() - 1);
        const double row = (10.0 - pointY) / 20.0 * (area.height() - 1);
        // Written as a negation because comparisons with NaN are false, so NaN is dropped too.
        if (!(std::fabs(column) < 1e6 && std::fabs(row) < 1e6)) {
            continue; // far off, infinite or NaN
        }
        // Whether a point is on the area is decided in logical pixels, so the scale does not
        // change which points are kept.
        const double nearestColumn = std::nearbyint(column);
        const double nearestRow = std::nearbyint(row);
        if (nearestColumn < 0 || nearestColumn >= area.width() || nearestRow < 0 ||
            nearestRow >= area.height()) {
            continue;
        }
        // Scales the unrounded position: 148.5 at 200 % gives 297, where the rounded 148 would
        // give 296. A point just past the last centre, 198.297, gives 397 and is moved back to 396
        // so that its square stays whole.
        squares.push_back(
            {std::clamp(static_cast<int>(std::nearbyint(column * ratio)), 0, lastColumn),
             std::clamp(static_cast<int>(std::nearbyint(row * ratio)), 0, lastRow)});
    }
    return squares;
}

namespace {

QString colourName(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
}

constexpr int kFaultsSpeltOut = 8;

} // namespace

// The image is moved into its member first, and the scale, area and flags are taken from that
// member, so it must stay declared ahead of them. Rounding undoes the rounded-up device size: 299
// / 1.5 = 199.3 gives 199.
ExpectedDrawing::ExpectedDrawing(QImage axesAndLabels, QRgb background, QRgb ink)
    : axesAndLabels_(std::move(axesAndLabels)), background_(background), ink_(ink),
      ratio_(axesAndLabels_.devicePixelRatio()),
      logicalArea_(static_cast<int>(std::lround(axesAndLabels_.width() / ratio_)),
                   static_cast<int>(std::lround(axesAndLabels_.height() / ratio_))),
      onCurve_(static_cast<std::size_t>(axesAndLabels_.width() * axesAndLabels_.height())) {}

void ExpectedDrawing::plotted(float a, float b, float c) {
    ++plotsSinceClear_;
    const int side = squareSide(ratio_);
    for (const DevicePixel square : curveSquares(a, b, c, logicalArea_, ratio_)) {
        for (int row = square.row; row < square.row + side; ++row) {
            for (int column = square.column; column < square.column + side; ++column) {
                const auto index = static_cast<std::size_t>(row) * axesAndLabels_.width() + column;
                // Neighbouring squares and earlier curves overlap, so a pixel is counted only the
                // first time it is set.
                if (!onCurve_[index]) {
                    onCurve_[index] = true;
                    ++curvePixelCount_;
                }
            }
        }
    }
}

// The count mirrors the number of set flags, so both are reset together.
void ExpectedDrawing::cleared() {
    plotsSinceClear_ = 0;
    std::fill(onCurve_.begin(), onCurve_.end(), false);
    curvePixelCount_ = 0;
}

QString ExpectedDrawing::faultsIn(const QImage &drawing) const {
    // Must come first: the loops below use the drawing's own size to index the flags and the
    // reference image.
    if (drawing.size() != axesAndLabels_.size()) {
        return QStringLiteral("the drawing is %1 × %2 pixels, not %3 × %4")
            .arg(drawing.width())
            .arg(drawing.height())
            .arg(axesAndLabels_.width())
            .arg(axesAndLabels_.height());
    }
    QStringList faults;
    int count = 0;
    for (int row = 0; row < drawing.height(); ++row) {
        for (int column = 0; column < drawing.width(); ++column) {
            const QRgb found = drawing.pixel(column, row);
            const bool curve = plotsSinceClear_ > 0 &&
                               onCurve_[static_cast<std::size_t>(row) * drawing.width() + column];
            QRgb expected = background_;
            if (curve) {
                expected = ink_;
            } else if (plotsSinceClear_ > 0) {
                expected = axesAndLabels_.pixel(column, row);
            }
            // The count goes up only for a pixel that differs. Past the limit pixels are still
            // counted but not described, so 11 faults give 8 descriptions and "and 3 more".
            if (found == expected || ++count > kFaultsSpeltOut) {
                continue;
            }
            QString what = QStringLiteral("background (nothing plotted)");
            if (curve) {
                what = QStringLiteral("ink (a curve point)");
            } else if (plotsSinceClear_ > 0) {
                what = QStringLiteral("%1 as in the axes and labels").arg(colourName(expected));
            }
            faults << QStringLiteral("(%1, %2) is %3, should be %4")
                          .arg(column)
                          .arg(row)
                          .arg(colourName(found), what);
        }
    }
    if (count > kFaultsSpeltOut) {
        faults << QStringLiteral("and %1 more").arg(count - kFaultsSpeltOut);
    }
    return faults.join(QStringLiteral("; "));
}
