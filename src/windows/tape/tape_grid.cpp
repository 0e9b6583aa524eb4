/*
 * Draws the tape over an item model as a grid of four fixed-width columns and equal-height rows,
 * working out each cell's place from its row and column. visualRect, indexAt, RowAt and ColumnAt
 * convert between content pixels and cells. updateGeometries sets the pixel scroll ranges that
 * horizontalOffset and verticalOffset read. paintEvent paints only the rows that meet the dirty
 * rectangle, and rowsInserted repaints only new rows that are in view. Both scroll bars are
 * TapeScrollBar, which copies its last picture while nothing it draws from has changed.
 */
#include "windows/tape/tape_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>
#include <climits>

#include "windows/tape/tape_grid_accessible.h"

namespace jl {

namespace {

// A scroll bar that keeps its last picture. On a long tape a new row moves
// the slider by far less than a pixel, so the bar mostly looks as it did and
// is copied instead of being drawn again. The picture is drawn anew whenever
// anything the style draws from changes: the style, the size, the state, the
// colours, the slider's place or whether it is at either end. While the mouse is over
// the bar or a button is held, the bar is drawn as usual (the part under the
// mouse or pressed is lit).
class TapeScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // Dropping the picture here means the first paint after the mouse leaves, or after the buttons
    // are released, draws afresh instead of reusing a picture from before the hover or press.
    void paintEvent(QPaintEvent* event) override {
        if (underMouse() || QApplication::mouseButtons() != Qt::NoButton) {
            picture_ = QImage();
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        // Every part is drawn, because the picture is copied in place of the whole bar for
        // whatever rectangle is dirty.
        option.subControls = QStyle::SC_All;
        // On a long tape a new row leaves the slider's rectangle unchanged, so this Look compares
        // equal to drawn_ and the cached picture is reused. atStart and atEnd let the ends be
        // drawn differently even when the slider's rectangle does not move.
        const Look look{style(),
                        option.rect,
                        static_cast<int>(option.state),
                        palette().cacheKey(),
                        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                        value() == minimum(),
                        value() == maximum(),
                        devicePixelRatio()};
        if (picture_.isNull() || look != drawn_) {
            // The image is sized in device pixels, so a 16x400 bar at ratio 1.5 gives a 24x600
            // image. Setting the ratio lets the painter below keep working in logical pixels.
            picture_ = QImage(size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
            picture_.setDevicePixelRatio(look.ratio);
            // A new QImage's memory is not initialised, so it is filled first for any pixels the
            // style leaves unpainted.
            picture_.fill(palette().color(QPalette::Window));
            QPainter painter(&picture_);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
            drawn_ = look;
        }
        QPainter painter(this);
        const QRect area = event->rect();
        // Only the dirty area is copied. The source rectangle is scaled to device pixels, so an
        // area at (0,100) of 16x20 at ratio 2 reads (0,200) and 32x40 from the picture.
        painter.drawImage(QRectF(area), picture_, QRectF(QPointF(area.topLeft()) * look.ratio, QSizeF(area.size()) * look.ratio));
    }

private:
    // Everything the bar's picture depends on; the defaulted == also gives the != used in
    // paintEvent.
    struct Look {
        const QStyle* style = nullptr;
        QRect rect;
        int state = 0;
        // The palette's cache key changes whenever its colours change.
        qint64 colours = 0;
        QRect slider;
        bool atStart = false;
        bool atEnd = false;
        qreal ratio = 1;
        bool operator==(const Look&) const = default;
    };

    // A null image means nothing is cached, and drawn_ is the Look the picture was drawn for.
    QImage picture_;
    Look drawn_;
};

}  // namespace

// The factory is installed before any accessible interface is asked for, so the grid is seen as a
// table from the start. The new scroll bars replace the view's own, and every column starts 64
// pixels wide.
TapeGrid::TapeGrid(QWidget* parent) : QAbstractItemView(parent) {
    InstallTapeGridAccessibility();
    setVerticalScrollBar(new TapeScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new TapeScrollBar(Qt::Horizontal, this));
    widths_.fill(64);
    // Per-pixel scrolling makes the scroll bar values pixel offsets, which visualRect, indexAt and
    // updateGeometries all rely on.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
}

// An unknown column is ignored and a negative width becomes 0. The scroll range is redone because
// the content width changes.
void TapeGrid::setColumnWidth(int column, int width) {
    if (column < 0 || column >= kColumns) return;
    widths_[static_cast<size_t>(column)] = std::max(0, width);
    updateGeometries();
    viewport()->update();
}

// An unknown column reads as 0 wide.
int TapeGrid::columnWidth(int column) const {
    return column >= 0 && column < kColumns ? widths_[static_cast<size_t>(column)] : 0;
}

// At least 1, because RowAt, indexAt, moveCursor and paintEvent divide by the row height.
void TapeGrid::setRowHeight(int height) {
    rowHeight_ = std::max(1, height);
    updateGeometries();
    viewport()->update();
}

// Repaints only when the setting changes.
void TapeGrid::setShowGrid(bool shown) {
    if (showGrid_ == shown) return;
    showGrid_ = shown;
    viewport()->update();
}

// Without a model there are no rows, so the other methods work before a model is set.
int TapeGrid::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

// The sum of the widths to the left, so widths 64, 64, 80 and 64 give ColumnLeft(2) = 128. With
// kColumns it gives the whole content width.
int TapeGrid::ColumnLeft(int column) const {
    int left = 0;
    for (int c = 0; c < column; ++c) left += widths_[static_cast<size_t>(c)];
    return left;
}

int TapeGrid::ContentWidth() const { return ColumnLeft(kColumns); }

// For example, y = 45 with 16-pixel rows gives row 2. The result is clamped to the last row, and
// with no rows it is 0.
int TapeGrid::RowAt(int y) const { return std::clamp(y / rowHeight_, 0, std::max(0, Rows() - 1)); }

// The first column whose right edge lies past x; with widths 64, 64, 80, x = 130 gives column 2. A
// negative x gives column 0, and a point past the last column gives the last column.
int TapeGrid::ColumnAt(int x) const {
    int right = 0;
    for (int c = 0; c < kColumns; ++c) {
        right += widths_[static_cast<size_t>(c)];
        if (x < right) return c;
    }
    return kColumns - 1;
}

// Viewport coordinates are content coordinates minus the scroll offsets: row 10 with 16-pixel rows
// and a vertical offset of 100 has top 60. Other parents and out-of-range columns give an empty
// rectangle.
QRect TapeGrid::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() >= kColumns) return {};
    return {ColumnLeft(index.column()) - horizontalOffset(), index.row() * rowHeight_ - verticalOffset(),
            widths_[static_cast<size_t>(index.column())], rowHeight_};
}

// Offsets are pixels, so adding the cell's viewport top to the scroll value puts that top at the
// view's edge. The vertical move follows the hint. The horizontal move is always only as far as
// needed.
void TapeGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const QRect cell = visualRect(index);
    const QRect view = viewport()->rect();
    QScrollBar* down = verticalScrollBar();
    switch (hint) {
        case PositionAtTop: down->setValue(down->value() + cell.top()); break;
        case PositionAtBottom: down->setValue(down->value() + cell.bottom() + 1 - view.height()); break;
        case PositionAtCenter: down->setValue(down->value() + cell.center().y() - view.height() / 2); break;
        case EnsureVisible:
            if (cell.top() < 0) {
                down->setValue(down->value() + cell.top());
            } else if (cell.bottom() >= view.height()) {
                down->setValue(down->value() + cell.bottom() + 1 - view.height());
            }
            break;
    }
    QScrollBar* across = horizontalScrollBar();
    if (cell.left() < 0) {
        across->setValue(across->value() + cell.left());
    } else if (cell.right() >= view.width()) {
        // std::min keeps the left edge in view when the cell is wider than the view: left 50,
        // right 249 and width 100 give min(50, 150), so the scroll moves by 50.
        across->setValue(across->value() + std::min(cell.left(), cell.right() + 1 - view.width()));
    }
}

// Unlike RowAt and ColumnAt, a point outside the content gives an invalid index, so clicks below
// the last row or right of the last column hit nothing.
QModelIndex TapeGrid::indexAt(const QPoint& point) const {
    const int y = point.y() + verticalOffset();
    const int x = point.x() + horizontalOffset();
    if (!model() || y < 0 || x < 0 || x >= ContentWidth() || y / rowHeight_ >= Rows()) return {};
    return model()->index(y / rowHeight_, ColumnAt(x), rootIndex());
}

// Moves are clamped, so moving past an edge stays on it. With no current cell the move starts from
// (0,0). A page is the number of whole rows in view, at least one: 200 pixels of 16-pixel rows
// gives 12.
QModelIndex TapeGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = Rows();
    if (rows == 0) return {};
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : 0;
    const int page = std::max(1, viewport()->height() / rowHeight_);
    const bool control = modifiers & Qt::ControlModifier;
    switch (action) {
        case MoveUp: --row; break;
        case MoveDown: ++row; break;
        case MoveLeft:
        case MovePrevious: --column; break;
        case MoveRight:
        case MoveNext: ++column; break;
        case MovePageUp: row -= page; break;
        case MovePageDown: row += page; break;
        case MoveHome:
            column = 0;
            if (control) row = 0;
            break;
        case MoveEnd:
            column = kColumns - 1;
            if (control) row = rows - 1;
            break;
    }
    return model()->index(std::clamp(row, 0, rows - 1), std::clamp(column, 0, kColumns - 1), rootIndex());
}

int TapeGrid::horizontalOffset() const { return horizontalScrollBar()->value(); }

int TapeGrid::verticalOffset() const { return verticalScrollBar()->value(); }

bool TapeGrid::isIndexHidden(const QModelIndex&) const { return false; }

// With no rows there is no cell to select, so nothing happens. The rectangle is in viewport
// coordinates and is moved into content coordinates before its corners are turned into cells.
void TapeGrid::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || !selectionModel() || Rows() == 0) return;
    // A corner beyond the last row or column takes the nearest cell.
    const QRect area = rect.normalized().translated(horizontalOffset(), verticalOffset());
    const QModelIndex first = model()->index(RowAt(std::max(0, area.top())), ColumnAt(std::max(0, area.left())), rootIndex());
    const QModelIndex last = model()->index(RowAt(std::max(0, area.bottom())), ColumnAt(std::max(0, area.right())), rootIndex());
    selectionModel()->select(QItemSelection(first, last), command);
}

// Each range's corner cells are united into one block and clipped to the view, so ranges that are
// scrolled out of view add nothing.
QRegion TapeGrid::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect view = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        const QRect block = visualRect(range.topLeft()).united(visualRect(range.bottomRight()));
        region += block.intersected(view);
    }
    return region;
}

void TapeGrid::updateGeometries() {
    // The height is worked out wide and clamped, so the range never wraps
    // round to a negative number.
    const qint64 height = static_cast<qint64>(Rows()) * rowHeight_;
    // When everything fits in the room the scroll bars would leave, neither
    // is needed; otherwise each bar, once shown, would keep the other one
    // needed.
    QSize view = viewport()->size();
    // The viewport's size if neither scroll bar were shown.
    const QSize whole = maximumViewportSize();
    if (whole.width() >= ContentWidth() && whole.height() >= height) view = whole;
    verticalScrollBar()->setSingleStep(rowHeight_);
    verticalScrollBar()->setPageStep(std::max(1, view.height()));
    // The wide product above keeps large tapes right: 100000 rows of 16 pixels is 1600000, and
    // with a 400-pixel view the range ends at 1599600.
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<qint64>(height - view.height(), 0, INT_MAX)));
    horizontalScrollBar()->setSingleStep(rowHeight_);
    horizontalScrollBar()->setPageStep(std::max(1, view.width()));
    horizontalScrollBar()->setRange(0, std::max(0, ContentWidth() - view.width()));
    QAbstractItemView::updateGeometries();
}

// The base class keeps the view's own row bookkeeping first. Rows under another parent are not
// shown here.
void TapeGrid::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex()) return;
    updateGeometries();
    // Only new rows that show need painting; the rest of the grid stands.
    const QRect added(0, start * rowHeight_ - verticalOffset(), viewport()->width(), (end - start + 1) * rowHeight_);
    // One new row 50 with 16-pixel rows and offset 600 gives a strip at y 200, 16 high, which is
    // painted only if it falls inside the viewport.
    if (added.intersects(viewport()->rect())) viewport()->update(added);
}

void TapeGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    // A screen reader follows the current cell.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // The child number is row times kColumns plus column, the same numbering as
        // TapeGridAccessible::child, so row 3, column 2 is child 14.
        event.setChild(current.row() * kColumns + current.column());
        QAccessible::updateAccessibility(&event);
    }
}

void TapeGrid::scrollContentsBy(int dx, int dy) {
    // The pixels that stay in view are moved; only what comes into view is
    // painted.
    viewport()->scroll(dx, dy);
}

// Only the rows meeting the dirty rectangle are visited: an area from 0 to 399 with offset 1000
// and 16-pixel rows covers rows 62 to 87.
void TapeGrid::paintEvent(QPaintEvent* event) {
    if (!model()) return;
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int rows = Rows();
    if (rows == 0) return;
    const int top = verticalOffset();
    const int firstRow = std::clamp((area.top() + top) / rowHeight_, 0, rows - 1);
    const int lastRow = std::clamp((area.bottom() + top) / rowHeight_, 0, rows - 1);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Selection and focus are removed from the base state so that each cell adds only its own.
    const QStyle::State base = option.state & ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() || viewport()->hasFocus();
    QItemSelectionModel* selection = selectionModel();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            option.rect = visualRect(index);
            // Skips cells that lie outside the dirty area across the grid.
            if (!option.rect.intersects(area)) continue;
            option.state = base;
            if (selection && selection->isSelected(index)) option.state |= QStyle::State_Selected;
            if (focused && index == current) option.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }

    if (showGrid_) {
        // The style gives the gridline colour as an int holding a QRgb.
        const int hint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
        painter.setPen(QColor::fromRgba(static_cast<QRgb>(hint)));
        const int left = -horizontalOffset();
        const int right = left + ContentWidth() - 1;
        // The lines sit on the last pixel row and column inside each cell, and the vertical lines
        // run only over the painted rows.
        const int bottom = (lastRow + 1) * rowHeight_ - top - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = (row + 1) * rowHeight_ - top - 1;
            painter.drawLine(left, y, right, y);
        }
        int x = left;
        for (int column = 0; column < kColumns; ++column) {
            x += widths_[static_cast<size_t>(column)];
            painter.drawLine(x - 1, firstRow * rowHeight_ - top, x - 1, bottom);
        }
    }
}

}  // namespace jl
