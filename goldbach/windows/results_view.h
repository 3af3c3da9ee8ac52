#pragma once

#include <QListView>

namespace kestrum {

// The view of the main window's results list: rows of one height, scrolled by
// whole rows. Its vertical scroll bar counts rows, and every place in it is
// worked out from the row shown at the top, in 64 bits, so it draws, scrolls
// and selects the same at ten lines as at hundreds of millions, where the
// pixel height of all rows no longer fits an int. To the program and to
// screen readers it is a QListView, but none of QListView's own layout, which
// keeps one pixel position per row, is used.
class ResultsView : public QListView {
    Q_OBJECT
public:
    explicit ResultsView(QWidget *parent = nullptr);

    [[nodiscard]] QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;
    void reset() override;

    // The height of every row, in pixels.
    [[nodiscard]] int rowHeight() const;
    // The row shown at the top: the scroll bar's value.
    [[nodiscard]] int topRow() const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex &index) const override;
    [[nodiscard]] QSize viewportSizeHint() const override;

private:
    [[nodiscard]] int rowCount() const;
    // Rows that fit whole in the viewport, at least one.
    [[nodiscard]] int pageRows() const;
    [[nodiscard]] QModelIndex indexOfRow(qint64 row) const;
    // The first and the last row (inclusive) that a band of viewport y
    // coordinates touches, not clamped to the model.
    [[nodiscard]] std::pair<qint64, qint64> rowsAcross(int top, int bottom) const;
};

} // namespace kestrum
