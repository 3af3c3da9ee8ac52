// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_view.h"

#include "common/window_parts/context_menu.h"
#include "common/window_parts/focus_frame.h"
#include "kestrum/results/condensed_line_delegate.h"
#include "kestrum/results/go_to_line_dialog.h"
#include "kestrum/results/results_copy_menu.h"
#include "kestrum/results/results_model.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kestrum {

namespace {

// Rows far above or below the viewport are placed this far out, which keeps
// their rectangles in int range and off the viewport.
constexpr qint64 kFarAway = qint64{1} << 24;

qint64 floorDiv(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

} // namespace

ResultsView::ResultsView(QWidget *parent)
    : QAbstractItemView(parent), copyMenu_(new ResultsCopyMenu(this)) {
    setItemDelegate(new CondensedLineDelegate(this));
    setSelectionMode(SingleSelection);
    setVerticalScrollMode(ScrollPerItem);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ResultsView::keepCurrentInView);
    keepSelectionInSightWithoutFocus();
    installContextMenu(this, copyMenu_, [this] { return keyboardMenuPlace(); });
    connect(copyMenu_, &ResultsCopyMenu::productsAsked, this, &ResultsView::productsAsked);
    connect(copyMenu_, &ResultsCopyMenu::goToAsked, this, &ResultsView::askWhereToGo);
}

void ResultsView::changeEvent(QEvent *event) {
    QAbstractItemView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        keepSelectionInSightWithoutFocus();
    }
}

void ResultsView::keepSelectionInSightWithoutFocus() {
    // Windows draws the selected line of a list without the focus in the
    // window's own grey, which the white list then loses around it; such a
    // line is drawn as with the focus instead. (Setting the palette comes
    // back here, and then leaves it as it is.)
    QPalette colours = palette();
    const QColor inactive = colours.color(QPalette::Inactive, QPalette::Highlight);
    if (inactive != colours.color(QPalette::Inactive, QPalette::Window) &&
        inactive != colours.color(QPalette::Inactive, QPalette::Base)) {
        return;
    }
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void ResultsView::goToRow(int row) {
    const QModelIndex line = indexOfRow(row);
    if (!line.isValid()) {
        return;
    }
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
    scrollTo(line, PositionAtTop);
}

void ResultsView::keepCurrentInView() {
    const QModelIndex current = currentIndex();
    const qint64 top = topRow();
    const qint64 bottom = std::min<qint64>(top + pageRows(), rowCount()) - 1;
    if (!isRow(current) || bottom < top || (current.row() >= top && current.row() <= bottom)) {
        return;
    }
    // A selected line stays selected as it moves.
    const auto keep = selectionModel()->isSelected(current) ? QItemSelectionModel::ClearAndSelect
                                                            : QItemSelectionModel::NoUpdate;
    selectionModel()->setCurrentIndex(indexOfRow(std::clamp<qint64>(current.row(), top, bottom)),
                                      keep);
}

bool ResultsView::searchGoesOn() const {
    return !typed_.isEmpty() && typedAt_.isValid() &&
           !typedAt_.hasExpired(QApplication::keyboardInputInterval());
}

void ResultsView::keyboardSearch(const QString &search) {
    const qint64 count = rowCount();
    if (count == 0) {
        return;
    }
    const bool goesOn = !search.isEmpty() && searchGoesOn();
    typed_ = goesOn ? typed_ + search : search;
    typedAt_.start();
    // A new text, and one key typed again and again, look past the current
    // line; a text going on looks at it first.
    const QModelIndex current = currentIndex();
    qint64 from = isRow(current) ? current.row() : 0;
    const bool sameKey = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
    if ((!goesOn && isRow(current)) || sameKey) {
        from = (from + 1) % count;
    }
    const QModelIndex start = indexOfRow(from);
    const Qt::MatchFlags flags = Qt::MatchStartsWith | Qt::MatchWrap;
    QModelIndexList found = model()->match(start, Qt::DisplayRole, typed_, 1, flags);
    const QString digits = typed_.trimmed();
    if (found.isEmpty() && !digits.isEmpty()) {
        found = model()->match(start, ResultsModel::FirstTermRole, digits, 1, flags);
    }
    if (!found.isEmpty()) {
        setCurrentIndex(found.first());
    }
}

void ResultsView::askWhereToGo() {
    GoToLineDialog dialog(*this);
    if (dialog.exec() == QDialog::Accepted) {
        goToRow(dialog.row());
    }
}

int ResultsView::rowCount() const {
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int ResultsView::rowHeight() const {
    if (rowCount() == 0) {
        return std::max(1, fontMetrics().height());
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = indexOfRow(0);
    return std::max(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
}

int ResultsView::topRow() const {
    return verticalScrollBar()->value();
}

int ResultsView::pageRows() const {
    return std::max(1, viewport()->height() / rowHeight());
}

QModelIndex ResultsView::indexOfRow(qint64 row) const {
    if (model() == nullptr || row < 0 || row >= rowCount()) {
        return {};
    }
    return model()->index(static_cast<int>(row), 0, rootIndex());
}

std::pair<qint64, qint64> ResultsView::rowsAcross(int top, int bottom) const {
    const qint64 height = rowHeight();
    return {topRow() + floorDiv(top, height), topRow() + floorDiv(bottom, height)};
}

bool ResultsView::isRow(const QModelIndex &index) const {
    return index.isValid() && index.model() == model() && index.parent() == rootIndex() &&
           index.column() == 0;
}

QRect ResultsView::visualRect(const QModelIndex &index) const {
    if (!isRow(index)) {
        return {};
    }
    const qint64 height = rowHeight();
    const qint64 y = (qint64{index.row()} - topRow()) * height;
    return {0, static_cast<int>(std::clamp(y, -kFarAway, kFarAway)), viewport()->width(),
            static_cast<int>(height)};
}

QModelIndex ResultsView::indexAt(const QPoint &point) const {
    if (point.x() < 0 || point.x() >= viewport()->width()) {
        return {};
    }
    return indexOfRow(rowsAcross(point.y(), point.y()).first);
}

void ResultsView::scrollTo(const QModelIndex &index, ScrollHint hint) {
    if (visualRect(index).isNull()) {
        return;
    }
    const qint64 row = index.row();
    const qint64 page = pageRows();
    qint64 top = topRow();
    switch (hint) {
    case EnsureVisible:
        if (row < top) {
            top = row;
        } else if (row >= top + page) {
            top = row - page + 1;
        }
        break;
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - page + 1;
        break;
    case PositionAtCenter:
        top = row - (page - 1) / 2;
        break;
    }
    // The scroll bar keeps the value within its range.
    verticalScrollBar()->setValue(static_cast<int>(std::max<qint64>(top, 0)));
}

void ResultsView::updateGeometries() {
    QAbstractItemView::updateGeometries();
    const int page = pageRows();
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setRange(0, std::max(0, rowCount() - page));
    horizontalScrollBar()->setRange(0, 0);
}

void ResultsView::reset() {
    QAbstractItemView::reset();
    updateGeometries();
}

void ResultsView::rowsInserted(const QModelIndex &parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

void ResultsView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    scheduleDelayedItemsLayout();
}

void ResultsView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void ResultsView::focusInEvent(QFocusEvent *event) {
    const bool hadCurrent = isRow(currentIndex());
    QAbstractItemView::focusInEvent(event);
    // The list is announced as it takes the focus; its current line is
    // announced after it, as where the focus is within it. (A list without a
    // current line is given one as it takes the focus, and that is announced.)
    if (hadCurrent) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus()) {
                    announceRow(QAccessible::Focus, currentIndex());
                }
            },
            Qt::QueuedConnection);
    }
}

void ResultsView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    announceRow(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void ResultsView::selectionChanged(const QItemSelection &selected,
                                   const QItemSelection &deselected) {
    // As a list view does, the first row of each change is announced; with one
    // row selected at a time, that is the whole change.
    announceRow(QAccessible::SelectionAdd,
                selected.isEmpty() ? QModelIndex() : QModelIndex(selected.first().topLeft()));
    announceRow(QAccessible::SelectionRemove,
                deselected.isEmpty() ? QModelIndex() : QModelIndex(deselected.first().topLeft()));
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ResultsView::announceRow(QAccessible::Event event, const QModelIndex &index) {
    if (!QAccessible::isActive() || !isRow(index)) {
        return;
    }
    // The row is the accessible child of the same number.
    QAccessibleEvent update(this, event);
    update.setChild(index.row());
    QAccessible::updateAccessibility(&update);
}

int ResultsView::horizontalOffset() const {
    return 0;
}

int ResultsView::verticalOffset() const {
    // Places are counted from the top row shown, not from the first row: the
    // pixel offset of the top row need not fit an int.
    return 0;
}

bool ResultsView::isIndexHidden(const QModelIndex & /*index*/) const {
    return false;
}

QModelIndex ResultsView::moveCursor(CursorAction cursorAction,
                                    Qt::KeyboardModifiers /*modifiers*/) {
    const qint64 count = rowCount();
    if (count == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        // The first move goes to the row in view.
        return indexOfRow(std::min<qint64>(topRow(), count - 1));
    }
    qint64 row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= pageRows();
        break;
    case MovePageDown:
        row += pageRows();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return indexOfRow(std::clamp<qint64>(row, 0, count - 1));
}

void ResultsView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) {
    const qint64 count = rowCount();
    const QRect band = rect.normalized();
    auto [first, last] = rowsAcross(band.top(), band.bottom());
    first = std::max<qint64>(first, 0);
    last = std::min(last, count - 1);
    QItemSelection selection;
    if (first <= last && band.right() >= 0 && band.left() < viewport()->width()) {
        selection.select(indexOfRow(first), indexOfRow(last));
    }
    selectionModel()->select(selection, command);
}

QRegion ResultsView::visualRegionForSelection(const QItemSelection &selection) const {
    QRegion region;
    const qint64 height = rowHeight();
    const qint64 shownHeight = viewport()->height();
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0 || range.right() < 0) {
            continue;
        }
        const qint64 top = std::max<qint64>((range.top() - qint64{topRow()}) * height, -1);
        const qint64 bottom =
            std::min((range.bottom() + 1 - qint64{topRow()}) * height, shownHeight + 1);
        if (top < bottom) {
            region += QRect(0, static_cast<int>(top), viewport()->width(),
                            static_cast<int>(bottom - top));
        }
    }
    return region;
}

void ResultsView::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    const QModelIndex hover = viewport()->underMouse()
                                  ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                  : QModelIndex();
    const QRect area = event->rect();
    const auto [first, last] = rowsAcross(area.top(), area.bottom());
    for (qint64 row = std::max<qint64>(first, 0); row <= std::min<qint64>(last, rowCount() - 1);
         ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        option.state = state;
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    // Without the focused row in view, empty or scrolled away, the list itself
    // shows that it has the focus.
    if (focus && !visualRect(current).intersects(viewport()->rect())) {
        drawFocusFrame(painter, *this, viewport()->rect());
    }
}

void ResultsView::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        copyCurrentLine(*this);
        event->accept();
        return;
    }
    // Space selects the current line, where a list would search for the next
    // line starting with a blank (every line does). In the middle of a typed
    // text it is one more key of it; else it starts a text at this line.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (searchGoesOn()) {
            keyboardSearch(event->text());
        } else {
            const QModelIndex current =
                isRow(currentIndex()) ? currentIndex() : indexOfRow(topRow());
            if (current.isValid()) {
                selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
            }
            typed_ = event->text();
            typedAt_.start();
        }
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

QPoint ResultsView::keyboardMenuPlace() const {
    // Below the start of the current line, or of the list when that line is
    // not in view.
    QRect line = visualRect(currentIndex());
    if (!line.intersects(viewport()->rect())) {
        line = QRect(0, 0, viewport()->width(), std::min(rowHeight(), viewport()->height()));
    }
    return viewport()->mapToGlobal(QPoint(line.left() + line.height() / 2, line.bottom()));
}

} // namespace kestrum
