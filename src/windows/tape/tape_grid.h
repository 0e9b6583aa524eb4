// The tape's grid: four columns of rows that all have one height, over the
// tape model. Because every row has the same height, a row's place is its
// number times that height: adding a row at the bottom and scrolling cost
// the same on a tape of ten rows or a hundred thousand, and only the rows in
// view are ever painted. Selection, the current cell, keyboard moves and
// mouse dragging are the item view's own; screen readers see a table.
#pragma once

#include <QAbstractItemView>

#include <array>

namespace jl {

class TapeGrid : public QAbstractItemView {
public:
    static constexpr int kColumns = 4;

    explicit TapeGrid(QWidget* parent = nullptr);

    // Sizes in pixels.
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }

    // The gridlines between the cells.
    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool shown);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int Rows() const;
    int ColumnLeft(int column) const;   // in the content, before scrolling
    int ContentWidth() const;
    // The row or column under a content position, kept inside the grid.
    int RowAt(int y) const;
    int ColumnAt(int x) const;

    std::array<int, kColumns> widths_{};
    int rowHeight_ = 16;
    bool showGrid_ = false;
};

}  // namespace jl
