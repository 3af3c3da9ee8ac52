// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QStyledItemDelegate>

namespace kestrum {

// Draws every line of the results list whole. A line that fits its row is
// drawn as the style draws any item. A line wider than the row's text area
// (the row less the style's text margin at either end) is drawn condensed
// sideways by the factor that makes it exactly as wide as that area, in its
// own font, height and place; its background, selection and focus are the
// style's, as for any other line.
class CondensedLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace kestrum
