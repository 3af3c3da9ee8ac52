// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/glyph_checks.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>
#include <QtMath>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// How far a pixel is from the background, over the three channels.
int inkOf(QRgb pixel, QRgb background) {
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
           std::abs(qBlue(pixel) - qBlue(background));
}

// A column counts as inked when one of its pixels is at least this far from
// the background: the faintest edge pixels of antialiased glyphs come and go
// with the fraction of a pixel a glyph is placed at.
constexpr int kInkedColumn = 96;

struct Ink {
    qint64 total = 0;
    std::optional<int> firstColumn;
    int lastColumn = -1;
};

QRgb mostCommonColour(const QImage &image, const QRect &area) {
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int count = ++counts[image.pixel(x, y)];
            if (count > bestCount) {
                best = image.pixel(x, y);
                bestCount = count;
            }
        }
    }
    return best;
}

Ink inkIn(const QImage &image, const QRect &area, QRgb background) {
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool inked = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const int here = inkOf(image.pixel(x, y), background);
            ink.total += here;
            inked = inked || here >= kInkedColumn;
        }
        if (inked) {
            if (!ink.firstColumn) {
                ink.firstColumn = x;
            }
            ink.lastColumn = x;
        }
    }
    return ink;
}

// The part of the control its text is drawn in, in device pixels of its
// image: an entry box's text is clipped at the inside of its frame; its rows
// leave out the shadow a style draws along the frame's inner top edge.
QRect textArea(const QWidget *control, qreal ratio) {
    QRect area = control->contentsRect();
    if (qobject_cast<const QLineEdit *>(control) != nullptr) {
        const int frame =
            control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        area = area.adjusted(frame, frame + 1, -frame, -frame - 1);
    }
    // Whole device pixels inside the area.
    const int left = static_cast<int>(std::ceil(area.left() * ratio));
    const int top = static_cast<int>(std::ceil(area.top() * ratio));
    const int right = static_cast<int>(std::floor((area.right() + 1) * ratio)) - 1;
    const int bottom = static_cast<int>(std::floor((area.bottom() + 1) * ratio)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether the font's bold is made by thickening the regular face, by an
// amount that follows the font's size before scaling: its glyphs then differ
// in ink between a scaled painter and a font made larger.
bool boldIsSynthesized(const QFont &font) {
    const QFontInfo info(font);
    return info.bold() && !QFontDatabase::styles(info.family()).contains(QStringLiteral("Bold"));
}

// The text drawn alone in the control's face and colours, in one line with
// room all round. With no scaling in the painter, in the font made as large
// in pixels as the control's is in device pixels, so that no glyph passes
// through the scaled drawing that the control's text takes; a synthesized
// bold, whose ink that changes, is drawn scaled as the control draws it.
QImage textAlone(const QWidget *control, const QString &text, QColor colour, QRgb background,
                 qreal ratio) {
    QFont font = control->font();
    const bool scaled = boldIsSynthesized(font);
    const qreal scale = scaled ? ratio : 1.0;
    // An image as large as any text of the control needs.
    const QFontMetricsF controlMetrics(font);
    const qreal room = controlMetrics.height() * ratio;
    const QSizeF size(controlMetrics.horizontalAdvance(text) * ratio + 2 * room, 3 * room);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    if (!scaled && ratio != 1.0) {
        // The font's size in points for the image's resolution, to the
        // fraction, unhinted as glyphs drawn through a scaling are.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setPointSizeF(QFontInfo(control->font()).pointSizeF() * ratio *
                           control->logicalDpiY() / image.logicalDpiY());
    }
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(room / scale, (room / scale) + QFontMetricsF(font, &image).ascent()),
                     text);
    painter.end();
    return image;
}

} // namespace

QStringList glyphProblems(QWidget *control) {
    QString text;
    QColor colour;
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        text = box->displayText();
        colour = box->palette().color(QPalette::Text);
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        text = label->text();
        colour = label->palette().color(label->foregroundRole());
    } else {
        return {
            QStringLiteral("%1 is neither a label nor an entry box").arg(control->objectName())};
    }
    const QString name = QStringLiteral("%1 \"%2\"").arg(control->objectName(), text);
    const QImage shown = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    const QRect area = textArea(control, ratio).intersected(shown.rect());
    const QRgb background = mostCommonColour(shown, area);
    const Ink seen = inkIn(shown, area, background);

    const QImage alone =
        textAlone(control, text, colour, background, ratio).convertToFormat(QImage::Format_RGB32);
    const Ink expected = inkIn(alone, alone.rect(), background);

    QStringList problems;
    if (!expected.firstColumn) {
        return {QStringLiteral("%1: the text drawn alone has no ink").arg(name)};
    }
    if (!seen.firstColumn) {
        return {QStringLiteral("%1 shows no ink").arg(name)};
    }
    const double share = static_cast<double>(seen.total) / static_cast<double>(expected.total);
    // Scaled glyphs and those of a font made larger differ a little in ink
    // (up to 6 % under Wine, well under 1 % on Linux); a glyph that loses its
    // left columns loses more (58 to 88 % of it was left under Wine at 125
    // and 150 % with the GDI font engine).
    if (share < 0.92 || share > 1.08) {
        problems << QStringLiteral("%1 shows %2 % of the ink of its text drawn alone (%3 of %4)")
                        .arg(name)
                        .arg(100.0 * share, 0, 'f', 1)
                        .arg(seen.total)
                        .arg(expected.total);
    }
    // A label may draw its text from its very edge; an entry box keeps a margin.
    const bool margined = qobject_cast<const QLineEdit *>(control) != nullptr;
    if (margined && (*seen.firstColumn == area.left() || seen.lastColumn == area.right())) {
        problems << QStringLiteral("%1: ink at the edge of its text area (columns %2 to %3 of "
                                   "%4 to %5), where a glyph is cut")
                        .arg(name)
                        .arg(*seen.firstColumn)
                        .arg(seen.lastColumn)
                        .arg(area.left())
                        .arg(area.right());
    }
    return problems;
}
