// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/condensed_line_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace kestrum {

void CondensedLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    const QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    // The area the style gives the text, less the margin it keeps at either
    // end, and the line laid out there as the style lays it out: on one line,
    // whatever its width.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                           .adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    QTextLayout layout(item.text, item.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(area.width());
    }
    layout.endLayout();
    // The style elides exactly the lines wider than the area: every other
    // line it draws whole, and is left to it.
    if (!line.isValid() || area.width() <= 0 || line.naturalTextWidth() <= area.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The row as the style draws it without its text, then the text in the
    // pen and at the height the style gives it, squeezed into the area.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    QPalette::ColorGroup group =
        item.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !item.state.testFlag(QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const QPalette::ColorRole role =
        item.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                             layout.boundingRect().size().toSize(), area);
    painter->save();
    painter->setPen(item.palette.color(group, role));
    painter->translate(area.left(), placed.top());
    painter->scale(area.width() / line.naturalTextWidth(), 1.0);
    layout.draw(painter, QPointF(0, 0));
    painter->restore();
}

} // namespace kestrum
