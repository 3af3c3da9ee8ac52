// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/window_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Looks for two kinds of trouble in widgets: text that does not show whole, and controls whose
// accessible name, value or rows differ from what they show. clippedTexts picks a check by the
// class of each visible widget; the checks measure the text against the room left for it and
// append messages to one shared list, so an empty list means nothing was found. Buttons and labels
// without word wrap go through checkLine, which draws the text and looks at the pixels, while the
// other checks rely on font metrics or the text cursor's place. accessibilityProblems compares
// Qt's accessibility interface with the widget's own text or model.
QString describe(const QWidget *w, const QString &text, QSizeF needed, QSizeF given) {
    return QStringLiteral("%1 \"%2\": needs %3 x %4 px, has %5 x %6")
        .arg(w->objectName(), text)
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(given.width(), 0, 'f', 1)
        .arg(given.height(), 0, 'f', 1);
}

// One line of text needs its advance in width and its inked height.
QSizeF lineSize(const QFontMetricsF &fm, const QString &text) {
    return {fm.horizontalAdvance(text), fm.tightBoundingRect(text).height()};
}

// The inked part of one line of text as it is drawn at `dpr` device pixels
// per pixel, in pixels from the start of its baseline. Drawn rather than taken
// from the font metrics, whose ink bounds are rounded out to whole pixels and
// know nothing of hinting at the scale.
QRectF drawnInk(const QFont &font, const QString &text, qreal dpr) {
    const QFontMetricsF fm(font);
    // A margin of one font height on each side leaves space for ink that reaches past the advance
    // or above the ascent.
    const qreal pad = fm.height();
    const QPointF origin(pad, pad + fm.ascent());
    QImage image(QSizeF((fm.horizontalAdvance(text) + 2 * pad) * dpr, (fm.height() + 2 * pad) * dpr)
                     .toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
    painter.end();

    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 32) { // fainter edges of antialiasing do not show
                // A null QRect united with another gives the other, so the first inked pixel sets
                // the bounds and later ones widen them.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // Back from device to logical pixels, then relative to the start of the baseline. With dpr 2,
    // a font height of 15 and an ascent of 12, the origin is at y 27; ink whose top row is 34
    // starts at 17, which gives a top of -10, or 10 above the baseline.
    const QRectF logical(ink.x() / dpr, ink.y() / dpr, ink.width() / dpr, ink.height() / dpr);
    return logical.translated(-origin);
}

// Where the ink of one line of text lands when laid out in a room of `room`
// size with `alignment`, the way QPainter::drawText lays it out.
QRectF placedInk(const QWidget *w, const QString &text, QSizeF room, Qt::Alignment alignment) {
    const QFontMetricsF fm(w->font(), w);
    const qreal advance = fm.horizontalAdvance(text);
    qreal x = 0;
    // Text too wide for the room gets a negative x: an advance of 40 in a room of 30 starts at -5,
    // so its ink can leave the room on the left, where checkLine notices it.
    if (alignment & Qt::AlignHCenter) {
        x = (room.width() - advance) / 2;
    } else if (alignment & Qt::AlignRight) {
        x = room.width() - advance;
    }
    // Without a vertical flag the line sits at the top. Centred in a room 20 high, a font of
    // height 15 and ascent 12 gets its baseline at 12 + 2.5 = 14.5.
    qreal baseline = fm.ascent();
    if (alignment & Qt::AlignVCenter) {
        baseline += (room.height() - fm.height()) / 2;
    } else if (alignment & Qt::AlignBottom) {
        baseline += room.height() - fm.height();
    }
    return drawnInk(w->font(), text, w->devicePixelRatioF()).translated(x, baseline);
}

// Checks that one line of text shows whole in `room`; the advance alone would
// count the empty side bearings of the last glyph.
void checkLine(const QWidget *w, const QString &text, const QRectF &room, Qt::Alignment alignment,
               QStringList &out) {
    const QRectF ink = placedInk(w, text, room.size(), alignment);
    // Ink is measured to the device pixel: allow one for where it falls.
    const qreal pixel = 1.0 / w->devicePixelRatioF();
    // Shrinking the ink by a device pixel on every side makes the allowance: at a ratio of 2 that
    // is 0.5 px, so ink starting at -0.5 passes and ink starting at -1 is reported.
    if (!QRectF(QPointF(0, 0), room.size()).contains(ink.adjusted(pixel, pixel, -pixel, -pixel))) {
        out << QStringLiteral("%1 \"%2\": ink at (%3, %4)-(%5, %6), room %7 x %8")
                   .arg(w->objectName(), text)
                   .arg(ink.left(), 0, 'f', 1)
                   .arg(ink.top(), 0, 'f', 1)
                   .arg(ink.right(), 0, 'f', 1)
                   .arg(ink.bottom(), 0, 'f', 1)
                   .arg(room.width(), 0, 'f', 1)
                   .arg(room.height(), 0, 'f', 1);
    }
}

bool fits(QSizeF needed, QSizeF given) {
    return needed.width() <= given.width() && needed.height() <= given.height();
}

void checkLabel(const QLabel *label, QStringList &out) {
    if (label->text().isEmpty()) {
        return; // a picture
    }
    const QFontMetricsF fm(label->font(), label);
    const QRectF room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                       -label->margin(), -label->margin());
    if (label->wordWrap()) {
        // The text is wrapped at the room's width, so too long a text shows as too much height,
        // and a piece that cannot be broken as too much width.
        const QSizeF needed =
            fm.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text()).size();
        if (!fits(needed, room.size())) {
            out << describe(label, label->text(), needed, room.size());
        }
    } else {
        checkLine(label, label->text(), room, label->alignment(), out);
    }
}

void checkButton(const QPushButton *button, QStringList &out) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    checkLine(button, button->text(), room, Qt::AlignCenter, out);
}

void checkLineEdit(const QLineEdit *edit, QStringList &out) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(margins);
    // Digits and a Chinese character stand for what may be typed.
    const QString sample = QStringLiteral("0123456789数");
    const QFontMetricsF fm(edit->font(), edit);
    // The width stays 0 because a line edit scrolls sideways to its cursor; only the height can
    // cut its characters.
    const QSizeF needed(0, fm.tightBoundingRect(sample).height());
    if (!fits(needed, room.size())) {
        out << describe(edit, sample, needed, room.size());
    }
}

void checkItemView(const QAbstractItemView *view, QStringList &out) {
    const QAbstractItemModel *model = view->model();
    if (model == nullptr) {
        return;
    }
    const QSize room = view->viewport()->size();
    const QFontMetricsF fm(view->font(), view);
    const bool scrollsSideways = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    // Each row is held against the whole viewport by itself, so a list longer than its view is not
    // reported for that. Only column 0 of the top level is read.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, 0).data().toString();
        QSizeF needed = lineSize(fm, text);
        if (scrollsSideways) {
            // Width counts only where the horizontal scroll bar is always off; otherwise the rest
            // of a row can be scrolled to.
            needed.setWidth(0);
        }
        if (!fits(needed, room)) {
            out << describe(view, text, needed, room);
        }
    }
}

// A text box without scroll bars must show all of its text: the end of every
// line's last visible character lies inside the box (blank lines and trailing
// spaces past its edge show nothing and are not counted).
void checkPlainTextEdit(const QPlainTextEdit *edit, QStringList &out) {
    const QRect room = edit->viewport()->rect();
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace()) {
            --end;
        }
        if (end == 0) {
            continue;
        }
        QTextCursor cursor(block);
        // The cursor goes behind the last visible character: for "ab" and two spaces, end has
        // fallen from 4 to 2. cursorRect answers in viewport coordinates, the same as room.
        cursor.setPosition(block.position() + int(end));
        const QRect place = edit->cursorRect(cursor);
        if (!room.contains(place.topLeft()) || place.bottom() > room.bottom()) {
            out << QStringLiteral("%1 \"%2\": ends at (%3, %4), box is %5 x %6")
                       .arg(edit->objectName(), text.left(end))
                       .arg(place.right())
                       .arg(place.bottom())
                       .arg(room.width())
                       .arg(room.height());
        }
    }
}

// One character from U+4E00 to U+9FFF is enough. Chinese punctuation such as U+3002 lies outside
// that range and does not count.
bool hasChinese(const QString &text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

QString withoutAccessKey(QString text) {
    return text.remove(QLatin1Char('&'));
}

QStringList modelRows(const QAbstractItemView *view) {
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        rows << view->model()->index(row, 0).data().toString();
    }
    return rows;
}

} // namespace

// The window has to be shown first: isVisible is false for a child whose window or parent is
// hidden, and such widgets are passed over. findChildren goes down through all levels but leaves
// out the window itself.
QStringList clippedTexts(QWidget *window) {
    QStringList out;
    const auto widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (!w->isVisible()) {
            continue;
        }
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            checkLabel(label, out);
        } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            checkButton(button, out);
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            checkLineEdit(edit, out);
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            checkItemView(view, out);
        } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(w)) {
            checkPlainTextEdit(text, out);
        }
    }
    return out;
}

QStringList accessibleRows(QWidget *list) {
    QStringList rows;
    // Qt keeps and owns the interface, so it is not deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    if (iface == nullptr) {
        return rows;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        // A list may have children other than its rows; the role keeps those out, so that the
        // result can be compared with modelRows.
        if (child != nullptr && child->role() == QAccessible::ListItem) {
            rows << child->text(QAccessible::Name);
        }
    }
    return rows;
}

QStringList accessibleItemNames(QWidget *menuOrBar) {
    QStringList names;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menuOrBar);
    for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child != nullptr && child->role() != QAccessible::Separator) {
            names << withoutAccessKey(child->text(QAccessible::Name));
        }
    }
    return names;
}

// Collects the mismatches it finds rather than stopping at the first; an empty list means none.
// For the kinds that cast the control, one of another class fails the cast and is reported as
// well.
QStringList accessibilityProblems(QWidget *control, ControlKind kind) {
    QStringList out;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (iface == nullptr) {
        return {QStringLiteral("no accessible interface")};
    }
    const QString name = iface->text(QAccessible::Name);
    const QString description = iface->text(QAccessible::Description);
    if (name.trimmed().isEmpty()) {
        out << QStringLiteral("no accessible name");
    }
    const auto wantChinese = [&] {
        // Name and description are joined, so Chinese in either one is enough.
        if (!hasChinese(name + description)) {
            out << QStringLiteral("name \"%1\" and description \"%2\" hold no Chinese")
                       .arg(name, description);
        }
    };
    switch (kind) {
    case ControlKind::Button:
        // A button's text may mark its access key with &, which the name is expected to lack; a
        // label's text is compared as it stands.
        if (const auto *button = qobject_cast<QAbstractButton *>(control);
            button == nullptr || name != withoutAccessKey(button->text())) {
            out << QStringLiteral("button named \"%1\", not by its text").arg(name);
        }
        break;
    case ControlKind::Label:
        if (const auto *label = qobject_cast<QLabel *>(control);
            label == nullptr || name != label->text()) {
            out << QStringLiteral("label named \"%1\", not by its text").arg(name);
        }
        break;
    case ControlKind::Entry:
        wantChinese();
        if (const auto *edit = qobject_cast<QLineEdit *>(control);
            edit == nullptr || iface->text(QAccessible::Value) != edit->text()) {
            out << QStringLiteral("value reads \"%1\"").arg(iface->text(QAccessible::Value));
        }
        break;
    case ControlKind::TextBox: {
        wantChinese();
        const auto *edit = qobject_cast<QPlainTextEdit *>(control);
        QAccessibleTextInterface *text = iface->textInterface();
        // Reads the whole text through the interface, from 0 to characterCount, so a part left out
        // or altered makes the comparison fail.
        if (edit == nullptr || text == nullptr ||
            text->text(0, text->characterCount()) != edit->toPlainText()) {
            out << QStringLiteral("its text cannot be read");
        }
        break;
    }
    case ControlKind::List: {
        wantChinese();
        const auto *view = qobject_cast<QAbstractItemView *>(control);
        // The lists are compared whole, so the order and number of rows count as well as their
        // texts.
        if (view == nullptr || accessibleRows(control) != modelRows(view)) {
            out << QStringLiteral("rows read as [%1]").arg(accessibleRows(control).join(u'|'));
        }
        break;
    }
    case ControlKind::Picture:
        wantChinese();
        break;
    }
    return out;
}
