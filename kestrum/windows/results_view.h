// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QAbstractItemView>
#include <QAccessible>

#include <utility>

namespace kestrum {

class ResultsCopyMenu;

// The view of the main window's results list: one column of rows of one
// height, scrolled by whole rows, one row selected at a time. Its vertical
// scroll bar counts rows, and every place in it is worked out from the row
// shown at the top, in 64 bits, so it draws, scrolls and selects the same at
// ten lines as at hundreds of millions, where the pixel height of all rows no
// longer fits an int.
//
// It is an item view of its own rather than a QListView, whose layout keeps
// one pixel position per row. Screen readers still meet a list: it has an
// accessible interface of its own (results_view_accessibility.h), a child
// for each row, and tells them of the current and the selected row as a list
// view does.
//
// Every line is drawn whole (CondensedLineDelegate). Ctrl+C copies the
// current line; the context menu (right click, the Menu key, Shift+F10)
// copies it or the whole list (ResultsCopyMenu).
class ResultsView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ResultsView(QWidget *parent = nullptr);

    [[nodiscard]] QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;

    // The height of every row, in pixels.
    [[nodiscard]] int rowHeight() const;
    // The row shown at the top: the scroll bar's value.
    [[nodiscard]] int topRow() const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex &index) const override;

private:
    [[nodiscard]] int rowCount() const;
    // Rows that fit whole in the viewport, at least one.
    [[nodiscard]] int pageRows() const;
    [[nodiscard]] QModelIndex indexOfRow(qint64 row) const;
    // Whether `index` is one of the rows this view shows.
    [[nodiscard]] bool isRow(const QModelIndex &index) const;
    // The first and the last row (inclusive) that a band of viewport y
    // coordinates touches, not clamped to the model.
    [[nodiscard]] std::pair<qint64, qint64> rowsAcross(int top, int bottom) const;
    // Tells screen readers that `event` happened to the row `index`.
    void announceRow(QAccessible::Event event, const QModelIndex &index);

    ResultsCopyMenu *copyMenu_;
};

} // namespace kestrum
