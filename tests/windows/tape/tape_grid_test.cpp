// The tape's grid on its own, over a plain model: where cells are, what a
// drag and the keyboard select, what is painted, and a scroll bar that looks
// exactly like an ordinary one.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "windows/tape/tape_cell_painter.h"
#include "windows/tape/tape_grid.h"

namespace jl::testing {
namespace {

// Builds a 100-row grid of four 60-pixel columns and 16-pixel rows in a 200 by 200 widget, shown
// and settled before each test measures it.
class TapeGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setColumnCount(TapeGrid::kColumns);
        AddRows(100);
        grid.setModel(&model);
        // The painter is parented to the grid, so the grid owns and deletes it.
        grid.setItemDelegate(new TapeCellPainter(&grid));
        grid.setRowHeight(16);
        for (int c = 0; c < TapeGrid::kColumns; ++c) grid.setColumnWidth(c, 60);
        grid.setSelectionMode(QAbstractItemView::ContiguousSelection);
        grid.resize(200, 200);
        grid.show();
        // Lets the show and layout events run, so that geometry, scroll ranges and grabs reflect
        // the shown widget.
        QApplication::processEvents();
    }

    // Appends after the current last row, so the rows keep counting up across calls. Column 0 gets
    // "r." aligned right and column 2 gets "+". Columns 1 and 3 stay empty, which the paint test
    // relies on.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            const int r = model.rowCount();
            model.insertRow(r);
            model.setData(model.index(r, 0), QString::number(r) + QStringLiteral("."));
            model.setData(model.index(r, 0), int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
            model.setData(model.index(r, 2), QStringLiteral("+"));
        }
    }

    QStandardItemModel model;
    TapeGrid grid;
};

TEST_F(TapeGridTest, CellsLieInRowsOfOneHeightAndColumnsOfTheirWidths) {
    grid.setColumnWidth(1, 90);
    // The vertical bar counts pixels here: 165 scrolls row 10 five pixels out and puts row 12's
    // top at 192 - 165 = 27. Column 2 starts after 60 + 90 = 150.
    grid.verticalScrollBar()->setValue(16 * 10 + 5);
    const QModelIndex cell = model.index(12, 2);
    EXPECT_EQ(grid.visualRect(cell), QRect(150, 16 * 12 - 165, 60, 16));
    EXPECT_EQ(grid.indexAt(grid.visualRect(cell).center()), cell);
    EXPECT_EQ(grid.indexAt(QPoint(5, 0)), model.index(10, 0));   // the row partly scrolled out
    // The columns end at 60 * 3 + 90 = 270, so x = 271 hits no cell.
    EXPECT_FALSE(grid.indexAt(QPoint(60 * 3 + 90 + 1, 10)).isValid());   // right of the last column
    // The scroll ranges are the content size less the viewport: 100 rows of 16 give 1600 high, and
    // the columns give 270 wide.
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 100 * 16 - grid.viewport()->height());
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 270 - grid.viewport()->width());
}

TEST_F(TapeGridTest, ScrollBarsGoOnceEverythingFitsWithoutThem) {
    // Grown a row at a time, like the tape: each bar keeps the other one
    // needed unless both are weighed together.
    model.setRowCount(1);
    // Without a frame the viewport can take the whole widget, so the 242 by 96 check is exact.
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(242, 16);
    for (int rows = 2; rows <= 6; ++rows) {
        AddRows(1);
        // The four columns need 240 of the 242 pixels and 6 rows need exactly 96. Either bar shown
        // alone would take room that makes the other bar needed too.
        grid.resize(242, 16 * rows);
        QApplication::processEvents();
    }
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid.viewport()->size(), QSize(242, 96));
}

TEST_F(TapeGridTest, ADragSelectsTheBlockOfCellsBetweenPressAndPointer) {
    const QPoint start = grid.visualRect(model.index(4, 2)).center();
    const QPoint end = grid.visualRect(model.index(2, 1)).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The move is built by hand so that it carries the held left button, as a real drag would.
    QMouseEvent move(QEvent::MouseMove, QPointF(end), grid.viewport()->mapToGlobal(QPointF(end)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, end);
    const QModelIndexList chosen = grid.selectionModel()->selectedIndexes();
    // The press at (4, 2) and the pointer at (2, 1) span rows 2 to 4 and columns 1 to 2, so 3 × 2
    // cells.
    EXPECT_EQ(chosen.size(), 6);   // rows 2 to 4, columns 1 and 2
    for (const QModelIndex& index : chosen) {
        EXPECT_TRUE(index.row() >= 2 && index.row() <= 4 && index.column() >= 1 && index.column() <= 2)
            << index.row() << "," << index.column();
    }
}

TEST_F(TapeGridTest, KeysMoveTheCurrentCellAndKeepItInView) {
    grid.setFocus();
    grid.setCurrentIndex(model.index(0, 0));
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        int column;
    };
    // A page is the number of whole rows the viewport holds, which is where Page Down is expected
    // to land.
    const int page = grid.viewport()->height() / 16;
    // Ctrl+End goes to the last row and column (99, 3). Home alone keeps the row and goes to
    // column 0. Up at row 0 stays put.
    for (const Step& step : {Step{Qt::Key_Down, {}, 1, 0}, Step{Qt::Key_Right, {}, 1, 1},
                             Step{Qt::Key_PageDown, {}, 1 + page, 1}, Step{Qt::Key_End, Qt::ControlModifier, 99, 3},
                             Step{Qt::Key_Home, {}, 99, 0}, Step{Qt::Key_Up, {}, 98, 0},
                             Step{Qt::Key_Home, Qt::ControlModifier, 0, 0}, Step{Qt::Key_Up, {}, 0, 0}}) {
        QTest::keyClick(&grid, step.key, step.modifiers);
        EXPECT_EQ(grid.currentIndex(), model.index(step.row, step.column)) << step.key;
        // After each key the current cell must lie wholly inside the viewport, so each move has to
        // scroll where needed.
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()))) << step.key;
    }
}

TEST_F(TapeGridTest, CellsAreDrawnWithTheirTextAndGridlinesOnlyWhenAsked) {
    const QImage plain = grid.viewport()->grab().toImage();
    // Counts pixels darker than mid-gray inside the area, with both edges of the rectangle
    // included.
    const auto darkIn = [](const QImage& image, const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        }
        return dark;
    };
    EXPECT_GT(darkIn(plain, grid.visualRect(model.index(3, 0))), 0);    // "3."
    EXPECT_EQ(darkIn(plain, grid.visualRect(model.index(3, 1))), 0);    // empty
    EXPECT_GT(darkIn(plain, grid.visualRect(model.index(3, 2))), 0);    // "+"

    grid.setShowGrid(true);
    const QImage lined = grid.viewport()->grab().toImage();
    const QRect empty = grid.visualRect(model.index(3, 1));
    // Gridlines are checked on the empty cell's right and bottom edges. Without text, any change
    // there comes only from the lines.
    EXPECT_NE(lined.pixel(empty.right(), empty.center().y()), plain.pixel(empty.right(), empty.center().y()));
    EXPECT_NE(lined.pixel(empty.center().x(), empty.bottom()), plain.pixel(empty.center().x(), empty.bottom()));
}

TEST_F(TapeGridTest, TheScrollBarLooksLikeAnOrdinaryOneWhereverItsSliderIs) {
    // Both bars stand away from the mouse, which would light the part under it.
    QScrollBar ordinary(Qt::Vertical);
    QScrollBar* bar = grid.verticalScrollBar();
    // The ordinary bar has the grid's bar size, so the two grabs can match pixel for pixel.
    ordinary.setGeometry(QRect(QPoint(400, 400), bar->size()));
    ordinary.show();
    grid.move(600, 100);
    // Keeps the cursor off both bars, so that hover highlighting cannot make the grabs differ.
    QCursor::setPos(5, 5);
    for (const int step : {0, 1, 37, 1000, 100000}) {
        // Adds 0, 1, 2, 6 and 5 rows in turn (step % 7), so the range and the slider size change
        // between comparisons.
        AddRows(step % 7);
        bar->setValue(std::min(step, bar->maximum()));
        QApplication::processEvents();
        // The ordinary bar copies the range, page step and value, so only the drawing is compared.
        ordinary.setRange(bar->minimum(), bar->maximum());
        ordinary.setPageStep(bar->pageStep());
        ordinary.setValue(bar->value());
        // Both grabs are converted to one format so that the comparison checks pixels and not
        // storage formats.
        const QImage ours = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage theirs = ordinary.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(ours == theirs) << "value " << bar->value();
    }
}

TEST_F(TapeGridTest, AScreenReaderReadsATableOfCellsWithTheSelection) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 100);
    EXPECT_EQ(cells->columnCount(), 4);
    // The table has one child per cell, 100 rows × 4 columns, numbered row by row: cell (3, 2) is
    // child 3 * 4 + 2 = 14.
    EXPECT_EQ(table->childCount(), 400);

    QAccessibleInterface* number = cells->cellAt(3, 0);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->role(), QAccessible::Cell);
    EXPECT_EQ(number->text(QAccessible::Name), QStringLiteral("3."));
    EXPECT_EQ(table->child(3 * 4 + 2)->text(QAccessible::Name), QStringLiteral("+"));
    EXPECT_EQ(table->indexOfChild(number), 12);
    EXPECT_EQ(number->tableCellInterface()->rowIndex(), 3);
    // Asking twice must return the same interface object, not a new one.
    EXPECT_EQ(cells->cellAt(3, 0), number);   // the same cell each time
    EXPECT_EQ(number->rect().size(), grid.visualRect(model.index(3, 0)).size());
    EXPECT_EQ(table->childAt(number->rect().center().x(), number->rect().center().y()), number);

    EXPECT_FALSE(number->state().selected);
    // Selects rows 3 and 4 across all four columns, so 8 cells, and both rows count as selected.
    grid.selectionModel()->select(QItemSelection(model.index(3, 0), model.index(4, 3)), QItemSelectionModel::Select);
    EXPECT_TRUE(number->state().selected);
    EXPECT_EQ(cells->selectedCellCount(), 8);
    EXPECT_EQ(cells->selectedRows(), (QList<int>{3, 4}));
    EXPECT_TRUE(cells->unselectRow(4));
    EXPECT_FALSE(cells->isRowSelected(4));
    // Row 100 is out of range at first. After one more row is added it reads "100.".
    EXPECT_EQ(cells->cellAt(100, 0), nullptr);

    AddRows(1);
    EXPECT_EQ(cells->rowCount(), 101);
    EXPECT_EQ(cells->cellAt(100, 0)->text(QAccessible::Name), QStringLiteral("100."));
    // Clearing the rows must also drop the old cell interfaces, so that cellAt finds nothing.
    model.setRowCount(0);   // cleared: the old cells are gone
    EXPECT_EQ(cells->rowCount(), 0);
    EXPECT_EQ(cells->cellAt(3, 0), nullptr);
}

TEST(TapeCellPainterTest, TextIsMeasuredAsTheFontMeasuresIt) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const TapeCellPainter painter;
    for (const char* text : {"12- 5 3/16", "245.875", "SQ FEET", "1.50000^ -12", "\xF7 STORE", ""}) {
        const QString cell = QString::fromLatin1(text);
        // Each width must stay within 2 pixels of the font's own measure, the empty text included.
        EXPECT_NEAR(painter.TextWidth(cell, font), QFontMetrics(font).horizontalAdvance(cell), 2) << text;
    }
    // Text beyond Latin-1 must measure exactly as the font measures it.
    const QString beyondLatin1 = QStringLiteral("\u20AC 5");   // drawn and measured the ordinary way
    EXPECT_EQ(painter.TextWidth(beyondLatin1, font), QFontMetrics(font).horizontalAdvance(beyondLatin1));
}

}  // namespace
}  // namespace jl::testing
