/*
 * Shows the tape grid to screen readers as a table. A factory, installed once, builds a
 * TapeGridAccessible for any TapeGrid. It answers table questions from the grid's model and
 * selection model, and it builds a TapeCellAccessible for each cell when the cell is first asked
 * for. Cells are numbered row times four plus column, as in TapeGrid's focus events. Each cell is
 * registered with QAccessible and its id is cached by that number, so later requests get the same
 * object. Any model change other than inserted rows deletes every cached cell.
 */
#include "windows/tape/tape_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>

#include <algorithm>

#include "windows/tape/tape_grid.h"

namespace jl {

namespace {

class TapeGridAccessible;

// One cell of the grid.
class TapeCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The persistent index follows its row through model changes and becomes invalid when the row
    // is removed.
    TapeCellAccessible(TapeGrid* grid, const QModelIndex& index) : grid_(grid), index_(index) {}

    bool isValid() const override { return grid_ && index_.isValid(); }
    // A cell has no QObject of its own and exists only as this interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    // The grid's interface, which the factory below supplies.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? index_.data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // visualRect is in viewport coordinates, and it is mapped through the viewport to the screen.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect cell = grid_->visualRect(index_);
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // Matches the focus event TapeGrid sends: only the current cell, and only while the grid
        // has focus.
        state.focused = grid_->hasFocus() && grid_->currentIndex() == index_;
        // A cell that is scrolled out of the viewport reports itself invisible.
        state.invisible = !grid_->viewport()->rect().intersects(grid_->visualRect(index_));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override {
        return isValid() && grid_->selectionModel() && grid_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Taken from the persistent index; an invalid index gives -1.
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The guarded pointer becomes null when the grid is destroyed, and isValid then fails.
    QPointer<TapeGrid> grid_;
    QPersistentModelIndex index_;
};

// The grid as a table. Cells are made when first asked for and kept until
// the tape is cleared; rows are only ever added at the end.
class TapeGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TapeGridAccessible(TapeGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Every cell this table registered is deleted along with it.
    ~TapeGridAccessible() override { Forget(); }

    // The factory builds this class only for a TapeGrid, so the widget is that grid.
    TapeGrid* Grid() const { return static_cast<TapeGrid*>(widget()); }

    // For example, ten rows give 40 children.
    int childCount() const override { return rowCount() * columnCount(); }
    // Child 14 is row 3, column 2. cellAt returns null for a number past the end.
    QAccessibleInterface* child(int i) const override {
        return i < 0 ? nullptr : cellAt(i / TapeGrid::kColumns, i % TapeGrid::kColumns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Asking for the cell part only casts, so a const interface may be asked.
        auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Inverts the numbering used by child.
        return cell ? cell->rowIndex() * TapeGrid::kColumns + cell->columnIndex() : -1;
    }
    // Screen coordinates are mapped into the viewport, and a point outside the cells gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // A cached id can name an interface that is already gone. Then accessibleInterface returns
    // null, a new cell is made, and insert replaces the old id under the same key.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const QAbstractItemModel* model = Grid()->model();
        if (!model || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const int key = row * TapeGrid::kColumns + column;
        if (const auto known = cells_.constFind(key); known != cells_.cend()) {
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*known)) return cell;
        }
        auto* cell = new TapeCellAccessible(Grid(), model->index(row, column, Grid()->rootIndex()));
        // Once registered, the cell belongs to QAccessible, and Forget deletes it through its id.
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return static_cast<int>(Selected().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Selected()) cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    // Without a model there are no columns, so childCount is 0.
    int columnCount() const override { return Grid()->model() ? TapeGrid::kColumns : 0; }
    int rowCount() const override {
        return Grid()->model() ? Grid()->model()->rowCount(Grid()->rootIndex()) : 0;
    }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int c = 0; c < columnCount(); ++c) {
            if (isColumnSelected(c)) columns.append(c);
        }
        return columns;
    }
    // The selection model lists the rows whose every column is selected, and they are returned in
    // ascending order.
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (!Grid()->selectionModel()) return rows;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedRows()) rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isColumnSelected(int column) const override {
        return Grid()->selectionModel() && Grid()->selectionModel()->isColumnSelected(column, Grid()->rootIndex());
    }
    bool isRowSelected(int row) const override {
        return Grid()->selectionModel() && Grid()->selectionModel()->isRowSelected(row, Grid()->rootIndex());
    }
    // Row and column selection go through Select, which checks the bounds.
    bool selectRow(int row) override { return Select(row, 0, row, columnCount() - 1, QItemSelectionModel::Select); }
    bool selectColumn(int column) override {
        return Select(0, column, rowCount() - 1, column, QItemSelectionModel::Select);
    }
    bool unselectRow(int row) override {
        return Select(row, 0, row, columnCount() - 1, QItemSelectionModel::Deselect);
    }
    bool unselectColumn(int column) override {
        return Select(0, column, rowCount() - 1, column, QItemSelectionModel::Deselect);
    }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // Rows added at the end leave every known cell where it was.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::RowsInserted) Forget();
    }

private:
    QModelIndexList Selected() const {
        return Grid()->selectionModel() ? Grid()->selectionModel()->selectedIndexes() : QModelIndexList();
    }

    // Rejects inverted or out-of-range bounds. On a five-row tape, selectRow(5) fails because
    // bottom 5 is not below rowCount.
    bool Select(int top, int left, int bottom, int right, QItemSelectionModel::SelectionFlag how) {
        const QAbstractItemModel* model = Grid()->model();
        if (!model || !Grid()->selectionModel() || top < 0 || left < 0 || bottom >= rowCount() ||
            right >= columnCount() || top > bottom || left > right) {
            return false;
        }
        Grid()->selectionModel()->select(
            QItemSelection(model->index(top, left, Grid()->rootIndex()), model->index(bottom, right, Grid()->rootIndex())),
            how);
        return true;
    }

    // After this, no cached id remains, and cellAt builds fresh cells.
    void Forget() {
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Keyed by row times four plus column. It is mutable because the const cellAt fills it.
    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* TapeGridFactory(const QString&, QObject* object) {
    // Asked once for each class the object belongs to; the grid is known by
    // its type.
    auto* grid = dynamic_cast<TapeGrid*>(object);
    // Other objects get null, which leaves them to the other factories and to Qt's defaults.
    return grid ? new TapeGridAccessible(grid) : nullptr;
}

}  // namespace

void InstallTapeGridAccessibility() {
    // The static is initialised only once, so the factory is installed a single time however many
    // grids are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(TapeGridFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace jl
