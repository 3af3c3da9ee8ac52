// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QElapsedTimer>
#include <QString>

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
// Every line is drawn whole (CondensedLineDelegate). The current line is
// always in view: scrolling takes it along, to the nearest row shown. Ctrl+C
// copies it; the context menu (right click, the Menu key, Shift+F10) copies
// it or the whole list, goes to a line, or checks its second term with
// "验证2" (ResultsCopyMenu).
//
// Typing finds the next line that starts with what was typed, as in any
// list; failing that, the next line whose first term starts with the digits
// typed. Space makes the current line the selected one, and starts a search
// at it.
class ResultsView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ResultsView(QWidget *parent = nullptr);

    [[nodiscard]] QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;

    // Typing `search`, the next key of the text typed so far while keys come
    // quickly one after another, or the first of a new text.
    void keyboardSearch(const QString &search) override;

    // Makes the line in `row` the current and selected one, shown at the top.
    void goToRow(int row);

    // The height of every row, in pixels.
    [[nodiscard]] int rowHeight() const;
    // The row shown at the top: the scroll bar's value.
    [[nodiscard]] int topRow() const;

signals:
    // The user asked for "验证2" on `number` from the context menu.
    void productsAsked(const QString &number);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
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

    // After a scroll, the current line moves to the nearest row in view.
    void keepCurrentInView();
    // Whether the keys typed so far are still going on, or a new text begins.
    [[nodiscard]] bool searchGoesOn() const;
    // A selected line without the focus is drawn in a colour other than the
    // window's and the list's own.
    void keepSelectionInSightWithoutFocus();
    // Where the context menu opens when asked for from the keyboard.
    [[nodiscard]] QPoint keyboardMenuPlace() const;
    // Asks for a line number or a first term and goes there.
    void askWhereToGo();

    ResultsCopyMenu *copyMenu_;
    QString typed_;         // the text of the type-ahead search
    QElapsedTimer typedAt_; // since its last key
};

} // namespace kestrum
