// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_view_accessibility.h"

#include "kestrum/results/results_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

namespace kestrum {

namespace {

// One row of the list, known by its model index: it keeps naming its line
// when lines are added or removed before it.
class AccessibleResultsRow : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    // The index is stored as a persistent one, so it has to be taken from the view's present
    // model; the row number is never stored, only read back from that index when asked for.
    AccessibleResultsRow(QAbstractItemView *view, const QModelIndex &index)
        : view_(view), index_(index) {}

    [[nodiscard]] const QPersistentModelIndex &index() const { return index_; }
    [[nodiscard]] const QAbstractItemView *view() const { return view_; }

    // QAccessibleInterface
    [[nodiscard]] bool isValid() const override { return view_ != nullptr && index_.isValid(); }
    // A row is no QObject of its own, so Qt knows it only by the id given at registration in
    // AccessibleResultsView::child().
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override {
        // The handle belongs to the top-level widget around the view, and is null until that
        // widget has a native window.
        return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *parent() const override {
        // Asking Qt for the view's interface gives the one it already keeps, if there is one, so
        // all rows share one parent. A view that is gone gives null.
        return QAccessible::queryAccessibleInterface(view_);
    }
    [[nodiscard]] QAccessibleInterface *child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface * /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name: {
            const QString name = index_.data(Qt::AccessibleTextRole).toString();
            // The model's accessible text comes first; a model that supplies none for the line has
            // it read out as it is displayed.
            return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
        }
        case QAccessible::Description:
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString & /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect shown = view_->visualRect(index_);
        // visualRect() answers in viewport coordinates, while accessibility works in screen
        // coordinates. With the viewport's corner at (100, 200) on the screen, a row at y 40 in
        // the viewport is reported at y 240.
        return shown.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            // A row whose line or view is gone reports a state with no flag set, before anything
            // below touches the view.
            return state;
        }
        const QRect shown(view_->viewport()->mapToGlobal(QPoint(0, 0)), view_->viewport()->size());
        // Both rectangles are in screen coordinates here. A row cut off by the viewport's edge
        // still intersects it and counts as visible; only one wholly scrolled out is invisible.
        state.invisible = !shown.intersects(rect());
        state.selected = isSelected();
        state.focused = view_->currentIndex() == index_;
        state.selectable = (index_.flags() & Qt::ItemIsSelectable) != 0;
        state.focusable = state.selectable;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TableCellInterface:
            // The cast matters because the result travels as void*: with several base classes,
            // each base may sit at a different address within the object, and the caller reads the
            // pointer as exactly the interface it asked for.
            return static_cast<QAccessibleTableCellInterface *>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        default:
            return nullptr;
        }
    }

    // QAccessibleTableCellInterface: one column, no headers.
    [[nodiscard]] bool isSelected() const override {
        // isValid() comes first because view_ may be null, and the selection model is missing as
        // long as the view has no model.
        return isValid() && view_->selectionModel() != nullptr &&
               view_->selectionModel()->isSelected(index_);
    }
    [[nodiscard]] QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    [[nodiscard]] QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    [[nodiscard]] int columnIndex() const override { return 0; }
    // Read from the persistent index, so it follows the line: after two lines are inserted above
    // row 5 it answers 7. For a line that is gone it is -1.
    [[nodiscard]] int rowIndex() const override { return index_.row(); }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: a screen reader selects the row, or lets
    // it go, as a click with Ctrl would.
    [[nodiscard]] QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &actionName) override {
        if (actionName != toggleAction() || !isValid() || view_->selectionModel() == nullptr) {
            return;
        }
        // ClearAndSelect drops the row selected before, which keeps the selection to one row.
        // select() itself changes the selection and not the current index.
        view_->selectionModel()->select(index_, isSelected() ? QItemSelectionModel::Deselect
                                                             : QItemSelectionModel::ClearAndSelect);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString & /*actionName*/) const override {
        return {};
    }

private:
    // Turns null by itself when the view is destroyed, which is what isValid() tests.
    QPointer<QAbstractItemView> view_;
    QPersistentModelIndex index_;
};

// The list: its rows are its children, child n being row n.
class AccessibleResultsView : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleResultsView(ResultsView *view)
        : QAccessibleWidget(view, QAccessible::List) {}
    AccessibleResultsView(const AccessibleResultsView &) = delete;
    AccessibleResultsView &operator=(const AccessibleResultsView &) = delete;
    // The rows were registered with Qt one by one and would outlive the list otherwise.
    // forgetRows() works from the ids alone, so it needs no view, whose destruction may already
    // have begun.
    ~AccessibleResultsView() override { forgetRows(); }

    // QAccessibleInterface
    [[nodiscard]] int childCount() const override { return rowCount(); }
    // Makes a row's interface at the first request and hands out the same one afterwards, so a
    // screen reader meets a stable object. A number below 0 or past the last row gives null.
    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        const QModelIndex row = modelIndex(index, 0);
        if (!row.isValid()) {
            return nullptr;
        }
        if (const auto known = rows_.find(index); known != rows_.end()) {
            // Unless the model changed while no screen reader listened,
            // the row made before is still this row.
            auto *made = static_cast<AccessibleResultsRow *>(
                QAccessible::accessibleInterface(known.value()));
            // The number alone is not proof. If a line was added above row 3 unnoticed, the
            // interface stored under 3 now names row 4; it differs from `row`, is deleted, and a
            // new one is made for row 3.
            if (made != nullptr && made->index() == row) {
                return made;
            }
            QAccessible::deleteAccessibleInterface(known.value());
            rows_.erase(known);
        }
        auto *iface = new AccessibleResultsRow(view(), row);
        // Registration hands the interface over to Qt, which owns it from here on. Only its id is
        // kept, and it must be removed through deleteAccessibleInterface(), not with delete.
        rows_.insert(index, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        const auto *row = dynamic_cast<const AccessibleResultsRow *>(child);
        // The argument may be any interface, hence the dynamic_cast; a row of another view, or one
        // whose line is gone, is no child of this list and gives -1.
        return row != nullptr && row->view() == view() && row->isValid() ? row->index().row() : -1;
    }
    // The line drawn at the point: none outside the viewport, where the view
    // would name the lines scrolled out of sight above or below it.
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override {
        // The point comes in screen coordinates, but indexAt() and the viewport's own rect() count
        // from the viewport's corner.
        const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!view()->viewport()->rect().contains(point)) {
            return nullptr;
        }
        const QModelIndex index = view()->indexAt(point);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *focusChild() const override {
        if (view()->hasFocus() && view()->currentIndex().isValid()) {
            // The focus stays on the view as a widget; the current row stands for it, so that a
            // screen reader follows the line and not just the list.
            return child(view()->currentIndex().row());
        }
        return QAccessibleWidget::focusChild();
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: one column of rows, no headers, no caption.
    [[nodiscard]] QAccessibleInterface *caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *cellAt(int row, int column) const override {
        return column == 0 ? child(row) : nullptr;
    }
    [[nodiscard]] int selectedCellCount() const override { return selectedRowCount(); }
    [[nodiscard]] QList<QAccessibleInterface *> selectedCells() const override {
        QList<QAccessibleInterface *> cells;
        for (const int row : selectedRows()) {
            cells << child(row);
        }
        return cells;
    }
    [[nodiscard]] QString columnDescription(int /*column*/) const override { return {}; }
    [[nodiscard]] QString rowDescription(int /*row*/) const override { return {}; }
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override {
        return static_cast<int>(selectedRows().size());
    }
    [[nodiscard]] int columnCount() const override { return view()->model() != nullptr ? 1 : 0; }
    [[nodiscard]] int rowCount() const override {
        return view()->model() != nullptr ? view()->model()->rowCount(view()->rootIndex()) : 0;
    }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override {
        // One row at a time is selected: the list stays short at any length.
        QList<int> rows;
        if (view()->selectionModel() != nullptr) {
            for (const QModelIndex &index : view()->selectionModel()->selectedIndexes()) {
                // Keeps only indexes that are rows of this list: a model with more columns could
                // have several selected indexes in one row, which would then be counted more than
                // once.
                if (index.parent() == view()->rootIndex() && index.column() == 0) {
                    rows << index.row();
                }
            }
        }
        return rows;
    }
    [[nodiscard]] bool isColumnSelected(int /*column*/) const override { return false; }
    [[nodiscard]] bool isRowSelected(int row) const override {
        const QModelIndex index = modelIndex(row, 0);
        return index.isValid() && view()->selectionModel() != nullptr &&
               view()->selectionModel()->isSelected(index);
    }
    bool selectRow(int row) override {
        const QModelIndex index = modelIndex(row, 0);
        if (!index.isValid() || view()->selectionModel() == nullptr) {
            return false;
        }
        view()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override {
        // As in a list of one selection: once a row is selected, the user
        // cannot leave none selected.
        return false;
    }
    bool unselectColumn(int /*column*/) override { return false; }
    // Brings rows_ in line with the model after a change. It relies on the persistent indexes
    // having been moved already by the model.
    void modelChange(QAccessibleTableModelChangeEvent *event) override {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) {
            // A reset makes all persistent indexes invalid, so no row made before can be matched
            // to a line again.
            forgetRows();
            return;
        }
        // Rows that moved keep their interface under their new number; rows
        // that are gone lose theirs.
        QHash<int, QAccessible::Id> moved;
        for (auto known = rows_.cbegin(); known != rows_.cend(); ++known) {
            const auto *row =
                static_cast<const AccessibleResultsRow *>(QAccessible::accessibleInterface(*known));
            if (row != nullptr && row->isValid()) {
                moved.insert(row->index().row(), known.value());
            } else {
                QAccessible::deleteAccessibleInterface(known.value());
            }
        }
        rows_ = moved;
    }

private:
    [[nodiscard]] QAbstractItemView *view() const {
        // The constructor accepts nothing but a ResultsView, so the widget is certain to be an
        // item view.
        return static_cast<QAbstractItemView *>(widget());
    }
    [[nodiscard]] QModelIndex modelIndex(int row, int column) const {
        const QAbstractItemModel *model = view()->model();
        // Row numbers come from outside and are checked here for all callers: with 10 rows, 0 to 9
        // pass, and anything else gives an invalid index.
        if (model == nullptr || column != 0 || row < 0 || row >= rowCount()) {
            return {};
        }
        return model->index(row, column, view()->rootIndex());
    }
    void forgetRows() {
        for (const QAccessible::Id id : std::as_const(rows_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        // The ids name nothing any more after the loop, so they must not stay behind for child()
        // to find.
        rows_.clear();
    }

    // The interfaces made so far, by row.
    mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface *accessibleResultsView(const QString &key, QObject *object) {
    auto *view = qobject_cast<ResultsView *>(object);
    // Qt tries an object's class name first and then those of its base classes, so a class derived
    // from ResultsView gets here too, under the second name. Other keys are left to other
    // factories.
    if (view == nullptr || key != QLatin1StringView(ResultsView::staticMetaObject.className())) {
        return nullptr;
    }
    return new AccessibleResultsView(view);
}

} // namespace

void installResultsViewAccessibility() {
    // A static local is initialised once, even when threads race to it, so repeated calls install
    // the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleResultsView);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace kestrum
