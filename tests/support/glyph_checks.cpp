// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/glyph_checks.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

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

// The part of the control its text is drawn in, in device pixels of its image.
QRect textArea(const QWidget *control, qreal ratio) {
    QRect area = control->contentsRect();
    if (qobject_cast<const QLineEdit *>(control) != nullptr) {
        // Inside the frame and the shadow a style draws along its inner
        // edge; the text keeps a margin of a few pixels from them.
        const int frame =
            control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control) + 1;
        area = area.adjusted(frame, frame, -frame, -frame);
    }
    // Whole device pixels inside the area.
    const int left = static_cast<int>(std::ceil(area.left() * ratio));
    const int top = static_cast<int>(std::ceil(area.top() * ratio));
    const int right = static_cast<int>(std::floor((area.right() + 1) * ratio)) - 1;
    const int bottom = static_cast<int>(std::floor((area.bottom() + 1) * ratio)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The text drawn alone in the control's font and colours, in one line with
// room all round, at the device pixel ratio `ratio`.
QImage textAlone(const QWidget *control, const QString &text, QColor colour, QRgb background,
                 qreal ratio) {
    const QFontMetricsF metrics(control->font());
    const qreal room = metrics.height();
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * room, 3 * room);
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(control->font());
    painter.setPen(colour);
    painter.drawText(QPointF(room, room + metrics.ascent()), text);
    painter.end();
    return image;
}

} // namespace

QStringList glyphProblems(QWidget *control) {
    QString text;
    QColor colour;
    bool oneLine = true;
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        text = box->displayText();
        colour = box->palette().color(QPalette::Text);
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        text = label->text();
        colour = label->palette().color(label->foregroundRole());
        oneLine = !label->wordWrap() && !text.contains(u'\n');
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
    if (share < 0.96 || share > 1.04) {
        problems << QStringLiteral("%1 shows %2 % of the ink of its text drawn alone (%3 of %4)")
                        .arg(name)
                        .arg(100.0 * share, 0, 'f', 1)
                        .arg(seen.total)
                        .arg(expected.total);
    }
    const int seenColumns = seen.lastColumn - *seen.firstColumn + 1;
    const int expectedColumns = expected.lastColumn - *expected.firstColumn + 1;
    if (oneLine && std::abs(seenColumns - expectedColumns) > 1) {
        problems << QStringLiteral("%1 spans %2 device columns, its text drawn alone %3")
                        .arg(name)
                        .arg(seenColumns)
                        .arg(expectedColumns);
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
