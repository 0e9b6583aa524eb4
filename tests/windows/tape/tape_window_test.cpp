// The tape window beside the calculator: rows as keys are pressed, the grid's
// geometry, the company box, copy, save and load, printing, following and
// minimizing with the calculator window.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <utility>
#include <sys/resource.h>

#include "tape/tape.h"
#include "front_dialog.h"
#include "try_expect.h"
#include "window_fixture.h"
#include "windows/tape/tape_grid.h"

namespace jl::testing {
namespace {

using Row = std::vector<std::string>;

class TapeWindowTest : public WindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    TapeWindow& Tape() { return *window->Tape(); }

    // The grid's rows as it shows them.
    std::vector<Row> GridRows() {
        const QAbstractItemModel* model = Tape().Grid()->model();
        std::vector<Row> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            Row row;
            for (int c = 0; c < 4; ++c) row.push_back(model->index(r, c).data().toString().toStdString());
            rows.push_back(row);
        }
        return rows;
    }

    void ShowTape() {
        if (!window->TapeAction()->isChecked()) window->TapeAction()->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tape()));
        Tape().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Tape()));
        WaitForFollowTicks(1);   // the follow timer's first tick has seen the calculator's place
    }

    // Waits until the follow timer has ticked `count` more times: each tick
    // follows a calculator moved since the tick before.
    void WaitForFollowTicks(int count) {
        ASSERT_NE(window->FollowTimer(), nullptr);
        QSignalSpy ticks(window->FollowTimer(), &QTimer::timeout);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= count; }, kTryTimeoutMs));
    }

    // Moves the calculator window and waits until the follow timer has seen
    // it at its new place.
    void MoveCalculator(int left, int top) {
        window->move(left, top);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(left, top); }, kTryTimeoutMs));
        WaitForFollowTicks(1);
    }

    void SaveTo(const QString& path) {
        chosenFile = path;
        Tape().SaveTape();
    }

    QString Path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(TapeWindowTest, RowsAppearAsKeysArePressedAndTheGridGrowsUpward) {
    Click({kDigit2, kPlus, kDigit3, kEquals});
    EXPECT_EQ(GridRows(), (std::vector<Row>{{"", "", "", ""}, {"2.", "", "+", ""}, {"3.", "", "=", ""}, {"5.", "", "", ""}}));
    // The bottom edge stays where it was; the top moves up a row at a time.
    EXPECT_EQ(Tape().GridHeight(), 4 * TapeWindow::kRowHeight);
    EXPECT_EQ(Tape().GridTop() + Tape().GridHeight(), 6480 + TapeWindow::kRowHeight);
    EXPECT_EQ(Tape().Grid()->currentIndex().row(), 3);
    const QAbstractItemModel* model = Tape().Grid()->model();
    EXPECT_TRUE(model->index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(model->index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
}

TEST_F(TapeWindowTest, TheGridStopsGrowingAndKeepsTheNewestRowInView) {
    ShowTape();
    for (int i = 0; i < 40; ++i) Click({kDigit1, kPlus});
    QApplication::processEvents();
    const int rows = Tape().Grid()->model()->rowCount();
    ASSERT_EQ(rows, 41);
    EXPECT_EQ(Tape().GridHeight(), 24 * TapeWindow::kRowHeight);   // the first height of 5650 or more
    EXPECT_EQ(Tape().GridTop(), 6480 - 23 * TapeWindow::kRowHeight);
    TapeGrid* grid = Tape().Grid();
    const QRect newest = grid->visualRect(grid->model()->index(rows - 1, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(newest)) << newest.y() << " in " << grid->viewport()->height();
    EXPECT_FALSE(grid->viewport()->rect().intersects(grid->visualRect(grid->model()->index(0, 0))));
}

TEST_F(TapeWindowTest, AGridThatHasNotStoppedGrowingShowsEveryRowWithoutScrollBars) {
    ShowTape();
    for (int i = 0; i < 5; ++i) Click({kDigit1, kPlus});
    QApplication::processEvents();
    TapeGrid* grid = Tape().Grid();
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(0, 0))));
}

// A Clear Tape in a window kept wider than its start (the columns widened
// with it) keeps the grid as wide as its columns; a column wider than the grid gets a
// horizontal bar above the rows, never a vertical one over them while the
// grid still grows.
TEST_F(TapeWindowTest, NoScrollBarAppearsWhileTheGridGrowsAndItsColumnsFit) {
    ShowTape();
    TapeGrid* grid = Tape().Grid();
    auto expectEveryRowInView = [&](bool horizontalBar) {
        QApplication::processEvents();
        EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), horizontalBar);
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
        const int rows = grid->model()->rowCount();
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(0, 0))));
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(rows - 1, 0))));
    };
    // A window the window system keeps wider than the tape's own width (as
    // for a wide menu font): its columns widen with it and a clear cannot
    // narrow it again.
    Tape().setMinimumWidth(Tape().width() + 60);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 5; ++i) Click({kDigit1, kPlus});
        expectEveryRowInView(false);
        Tape().ClearButton()->click();
        expectEveryRowInView(false);
        Click({kDigit2, kPlus});
        expectEveryRowInView(false);
    }
    grid->setColumnWidth(kTapeLabel, grid->width());
    for (int i = 0; i < 3; ++i) Click({kDigit1, kPlus});
    expectEveryRowInView(true);
}

// The tape window's questions, errors and file dialogs stand in front of
// it, and above every window while the calculator is kept on top.
TEST_F(WindowTest, TheTapeWindowsBoxesAndFileDialogsStandInFrontOfIt) {
    realMessageBoxes = true;
    ASSERT_TRUE(Start());
    window->TapeAction()->trigger();
    TapeWindow* tape = window->Tape();
    printerMissing = true;
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        if (window->AlwaysOnTopAction()->isChecked() != onTop) window->AlwaysOnTopAction()->trigger();
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"QMessageBox", [&] { tape->ClearButton()->click(); }},
            {"QMessageBox", [&] { tape->PrintTape(); }},
            {"QFileDialog", [&] { ChooseTapeFile(tape, true, QStringLiteral("Save Tape"), folder.path(), QString()); }},
            {"QFileDialog", [&] { ChooseTapeFile(tape, false, QStringLiteral("Open Tape"), folder.path(), QString()); }},
        };
        for (const auto& [kind, command] : commands) {
            SCOPED_TRACE(kind);
            const FrontDialog dialog = DialogOf(command);
            ASSERT_TRUE(dialog.shown);
            EXPECT_STREQ(dialog.className, kind);
            EXPECT_EQ(dialog.ownerWindow, tape);
            EXPECT_EQ(dialog.onTop, onTop);
            EXPECT_TRUE(dialog.modal);
        }
    }
}

TEST_F(TapeWindowTest, AWideCellWidensItsColumnAndTheGridAndAClearPutsTheLimitsBack) {
    const int gridWidth = Tape().GridWidth();
    GrowTape();
    SetTapeCell(CurrentTapeRow(), kTapeLabel, "A LABEL FAR WIDER THAN ITS COLUMN");
    const int limit = Tape().ColumnLimit(kTapeLabel);
    EXPECT_GT(limit, 950);
    EXPECT_EQ(Tape().ColumnWidth(kTapeLabel), limit);
    EXPECT_EQ(Tape().GridWidth(), gridWidth + limit - 950);
    EXPECT_EQ(Tape().ColumnLimit(kTapeValue), 1150);   // the others stay

    questions.clear();
    Tape().ClearButton()->click();
    EXPECT_EQ(questions, (std::vector<QString>{QStringLiteral("Joistline Pro for Windows | Clear tape?")}));
    EXPECT_EQ(GridRows().size(), 1u);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Tape().ColumnLimit(c), c < 2 ? 1150 : 950);
    EXPECT_EQ(Tape().ColumnWidth(kTapeLabel), limit);   // only scaled on the next resize
    EXPECT_EQ(Tape().GridTop(), 6480);
    // As wide as the window gives, or as the columns kept.
    int columns = 0;
    for (int c = 0; c < 4; ++c) columns += Tape().Grid()->columnWidth(c);
    EXPECT_EQ(Tape().GridWidth(), std::max(Tape().WindowWidth() - 400, columns * 15));
    EXPECT_EQ(Tape().GridHeight(), TapeWindow::kRowHeight);

    answerYes = false;
    Click({kDigit7, kPlus});
    Tape().ClearButton()->click();
    EXPECT_EQ(GridRows().size(), 2u);
}

TEST_F(TapeWindowTest, ResizingChangesOnlyTheWidthAndScalesTheColumnsAndMovesTheButtons) {
    ShowTape();
    EXPECT_EQ(Tape().WindowWidth(), TwipsToPx(4660) * 15);
    const int height = Tape().WindowHeight();
    const int width = Tape().WindowWidth();
    const int printLeft = Tape().PrintButton()->x();
    Tape().resize(Tape().width() + 100, Tape().height() - 200);
    QApplication::processEvents();
    EXPECT_EQ(Tape().WindowHeight(), height);
    EXPECT_EQ(Tape().PrintButton()->x(), printLeft + 100);
    EXPECT_EQ(Tape().ClearButton()->x(), Tape().PrintButton()->x() - TwipsToPx(1320));
    EXPECT_EQ(Tape().WindowWidth(), width + 1500);
    EXPECT_NEAR(Tape().ColumnWidth(0), 1000.0 * (width + 1500) / width, 1);
    EXPECT_EQ(Tape().GridWidth(), Tape().WindowWidth() - 400);
}

TEST_F(TapeWindowTest, ThePlaceholderGoesWhenTheBoxIsEnteredAndCompanyInfoFollowsEveryChange) {
    ShowTape();
    QPlainTextEdit* box = Tape().CompanyBox();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Company name or project name (optional)"));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0xB0, 0xB0, 0xB0));
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());   // both of its lines fit
    box->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(Stored("CompanyInfo"), "");
    QTest::keyClicks(box, QStringLiteral("Smith Framing"));
    EXPECT_EQ(Stored("CompanyInfo"), "Smith Framing");
    box->insertPlainText(QStringLiteral(" \u20AC\u00E9"));   // pasted; the euro sign is beyond the tape's characters
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Smith Framing ?\u00E9"));
    EXPECT_EQ(Stored("CompanyInfo"), "Smith Framing ?\xE9");
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::black));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    Tape().Grid()->setFocus();
    box->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(box->toPlainText().isEmpty());   // the placeholder does not come back by itself
    EXPECT_EQ(Stored("CompanyInfo"), "");
}

TEST_F(TapeWindowTest, CopyPutsTheSelectedCellsOnTheClipboardAndSelectAllTakesEveryCell) {
    ShowTape();
    Click({kDigit2, kPlus, kDigit3, kEquals});
    TapeGrid* grid = Tape().Grid();
    grid->selectionModel()->select(QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 3)),
                                   QItemSelectionModel::ClearAndSelect);
    Tape().MenuItem(QStringLiteral("&Copy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2.\t\t+\t\r3.\t\t=\t"));

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\t\t\t\r2.\t\t+\t\r3.\t\t=\t\r5.\t\t\t"));
}

TEST_F(TapeWindowTest, TheMenusCarryTheirItemsAndShortcuts) {
    const std::pair<const char*, QKeySequence> items[] = {
        {"&Load", QKeySequence(QStringLiteral("Ctrl+L"))}, {"&Save", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"&Print", QKeySequence(QStringLiteral("Ctrl+P"))}, {"View &Gridlines", QKeySequence()},
        {"&Copy", QKeySequence(QStringLiteral("Ctrl+C"))}, {"Select &All", QKeySequence(QStringLiteral("Ctrl+A"))},
    };
    for (const auto& [caption, shortcut] : items) {
        QAction* item = Tape().MenuItem(QString::fromLatin1(caption));
        ASSERT_NE(item, nullptr) << caption;
        EXPECT_EQ(item->shortcut(), shortcut) << caption;
    }
    QAction* print = window->MenuItem(QStringLiteral("&Print Expanded Tape"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    ASSERT_NE(window->MenuItem(QStringLiteral("&Expanded Tape")), nullptr);

    EXPECT_EQ(Stored("GridView"), "False");
    Tape().GridlinesAction()->trigger();
    EXPECT_TRUE(Tape().Grid()->showGrid());
    EXPECT_TRUE(Tape().GridlinesAction()->isChecked());
    EXPECT_EQ(Stored("GridView"), "True");
}

TEST_F(TapeWindowTest, SaveThenLoadGivesTheRowsBackWithTheCompanyDateAndClosingRows) {
    Click({kDigit2, kPlus, kDigit3, kEquals});
    Tape().CompanyBox()->setPlainText(QStringLiteral("Smith Framing"));
    SaveTo(Path("tape.txt"));
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_TRUE(fileDialogs[0].startsWith(QStringLiteral("save | Save Tape | ")));
    EXPECT_TRUE(fileDialogs[0].endsWith(QStringLiteral(" | Text Files (*.txt);;All files (*.*)")));
    const std::vector<Row> saved = GridRows();

    Tape().CompanyBox()->setPlainText(QStringLiteral("Other"));
    Click({kDigit9, kPlus});
    Tape().MenuItem(QStringLiteral("&Load"))->trigger();
    EXPECT_TRUE(fileDialogs[1].startsWith(QStringLiteral("open | Open Tape | ")));
    const std::vector<Row> loaded = GridRows();
    ASSERT_EQ(loaded.size(), saved.size() + 4);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), loaded.begin()));
    EXPECT_EQ(loaded[saved.size()], (Row{"", "", "", ""}));        // where the company line stood
    EXPECT_FALSE(loaded[saved.size() + 1][1].empty());             // the save date
    EXPECT_EQ(loaded[saved.size() + 2], (Row{"", "", "", ""}));    // the closing line
    EXPECT_EQ(loaded.back(), (Row{"", "", "", ""}));
    EXPECT_EQ(Tape().CompanyBox()->toPlainText(), QStringLiteral("Smith Framing"));
    EXPECT_EQ(Stored("CompanyInfo"), "Smith Framing");
}

// A loaded tape reaches the grid at once; the grid ends as the notices of
// every row and cell, one at a time, leave it: grown, scrolled, columns
// fitted to the widest text, the newest row current. A tape window made on a
// tape with rows (it is made when first needed) starts the same.
TEST_F(TapeWindowTest, ALoadedTapeLeavesTheGridAsItsRowsOneAtATimeWould) {
    auto shape = [](TapeWindow& tape) {
        QApplication::processEvents();
        std::vector<int> grid = {tape.GridTop(), tape.GridHeight(), tape.GridWidth(),
                                 tape.Grid()->model()->rowCount(), tape.Grid()->currentIndex().row(),
                                 tape.Grid()->verticalScrollBar()->value()};
        for (int c = 0; c < 4; ++c) {
            grid.push_back(tape.ColumnLimit(c));
            grid.push_back(tape.ColumnWidth(c));
        }
        return grid;
    };
    for (const int keys : {2, 30}) {
        SCOPED_TRACE(keys);
        // The close box empties the tape and sets the window as new.
        ShowTape();
        for (int i = 0; i < keys; ++i) Click({kDigit9, kDigit8, kDigit7, kDigit6, kDigit5, kPlus});
        SetTapeCell(CurrentTapeRow(), kTapeLabel, "A LABEL FAR WIDER THAN ITS COLUMN");
        SaveTo(Path("tape.txt"));
        Tape().close();
        ShowTape();
        // A second window, made on the empty tape, hears of the load one
        // notice at a time.
        TapeWindowSetup setup;
        setup.applicationName = "joistline-window-tests_231_big";
        TapeWindow oneByOne(*platform, setup);
        oneByOne.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&oneByOne));
        chosenFile = Path("tape.txt");
        Tape().LoadTape();
        ASSERT_TRUE(errors.empty());
        const std::vector<int> loaded = shape(Tape());
        EXPECT_GT(loaded[3], keys);

        TapeView& notices = oneByOne;
        notices.Cleared();
        for (long row = 1; row < loaded[3]; ++row) {
            notices.RowAdded(row);
            for (int c = 0; c < 4; ++c) notices.CellChanged(row, c);
        }
        EXPECT_EQ(loaded, shape(oneByOne));
        // A window first opened on the loaded tape shows it the same.
        TapeWindow fresh(*platform, setup);
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        EXPECT_EQ(loaded, shape(fresh));
        Tape().close();
    }
}

TEST_F(TapeWindowTest, AColumnGrowsNoWiderThanItsWidestWhateverTheLengthOfItsText) {
    const struct {
        size_t length;
        bool widest;   // the column stops at its widest
    } cases[] = {{40, false}, {10000, false}, {1000000, true}, {24000000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ClearTape();
        GrowTape();
        // The grid keeps its width across a clear; it grows by what the
        // column grows.
        const int gridBefore = Tape().GridWidth();
        const int limitBefore = Tape().ColumnLimit(kTapeValue);
        SetTapeCell(CurrentTapeRow(), kTapeValue, std::string(c.length, '8'));
        const int limit = Tape().ColumnLimit(kTapeValue);
        EXPECT_GT(limit, 1150);
        EXPECT_EQ(limit == TapeWindow::kWidestColumn, c.widest) << limit;
        EXPECT_LE(limit, TapeWindow::kWidestColumn);
        EXPECT_EQ(Tape().ColumnWidth(kTapeValue), limit);
        EXPECT_EQ(Tape().GridWidth(), gridBefore + limit - limitBefore);
        EXPECT_GT(Tape().Grid()->columnWidth(kTapeValue), 0);
    }
    ClearTape();
}

TEST_F(TapeWindowTest, LoadThenCancelOrAFileThatCannotBeReadKeepsTheTape) {
    Click({kDigit2, kPlus, kDigit3, kEquals});
    const std::vector<Row> rows = GridRows();
    chosenFile.clear();
    Tape().LoadTape();
    EXPECT_EQ(GridRows(), rows);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(errors.empty());

    chosenFile = Path("missing.txt");
    Tape().LoadTape();
    QFile notATape(Path("notes.txt"));
    ASSERT_TRUE(notATape.open(QIODevice::WriteOnly));
    notATape.write("shopping list\r\n");
    notATape.close();
    chosenFile = Path("notes.txt");
    Tape().LoadTape();
    EXPECT_EQ(GridRows(), rows);
    ASSERT_EQ(errors.size(), 2u);
    for (const QString& error : errors) {
        EXPECT_TRUE(error.startsWith(QStringLiteral("Joistline Pro for Windows | The tape could not be loaded from ")))
            << error.toStdString();
    }
}

TEST_F(TapeWindowTest, ASaveThatFailsKeepsTheOldFileAndSaysSo) {
    QFile plain(Path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Click({kDigit2, kPlus});
    SaveTo(Path("plain") + QStringLiteral("/tape.txt"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Joistline Pro for Windows | The tape could not be saved to ")));

    // A write stopped part way (a file size limit) leaves the old file whole.
    SaveTo(Path("tape.txt"));
    const QByteArray old = Contents(Path("tape.txt"));
    for (int i = 0; i < 200; ++i) Click({kDigit1, kDigit2, kPlus});
    ASSERT_GT(TapeRows(), 150u);
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveTo(Path("tape.txt"));
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Contents(Path("tape.txt")).size(), old.size());
    EXPECT_EQ(Contents(Path("tape.txt")), old);
}

TEST_F(TapeWindowTest, PrintingToAPdfFileHoldsTheCompanyLineAndEveryRow) {
    Click({kDigit2, kPlus, kDigit3, kEquals});
    Tape().CompanyBox()->setPlainText(QStringLiteral("Smith Framing and Sons"));
    // The calculator window's item prints whether or not the tape is shown.
    ASSERT_FALSE(Tape().isVisible());
    window->MenuItem(QStringLiteral("&Print Expanded Tape"))->trigger();
    EXPECT_TRUE(errors.empty());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), PrintedPath(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000)) << "pdftotext did not run (poppler-utils)";
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Smith Framing and Sons"));
    QStringList printed;
    for (const QString& line : lines) printed.push_back(line.simplified());
    for (const char* row : {"2. +", "3. =", "5."}) EXPECT_TRUE(printed.contains(QString::fromLatin1(row))) << row;

    printerMissing = true;
    Tape().PrintButton()->click();
    EXPECT_EQ(errors, (std::vector<QString>{QStringLiteral("Joistline Pro for Windows | Error In Printing File")}));
}

TEST_F(TapeWindowTest, PrintingKeepsTheLineBreaksTypedIntoTheCompanyBox) {
    // Words are cut at blanks only: a line break after a blank still starts
    // a new printed line.
    Click({kDigit2, kPlus});
    Tape().CompanyBox()->setPlainText(QStringLiteral("Smith Framing \nMain Street\nLot 7"));
    Tape().PrintTape();
    ASSERT_TRUE(errors.empty());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), PrintedPath(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000)) << "pdftotext did not run (poppler-utils)";
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Smith Framing"));
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("Main Street"));
    EXPECT_EQ(lines[2].trimmed(), QStringLiteral("Lot 7"));
}

TEST_F(TapeWindowTest, TheTapeFollowsTheCalculatorAndGoesLeftNearTheScreenEdge) {
    ShowTape();
    const QRect screen = window->screen()->geometry();
    MoveCalculator(10, 30);
    JL_TRY_EXPECT_EQ(Tape().frameGeometry().topLeft(),
                     QPoint(window->frameGeometry().right() + 1, window->frameGeometry().top()));
    MoveCalculator(screen.right() - window->frameGeometry().width() - 20, 40);
    JL_TRY_EXPECT_EQ(Tape().frameGeometry().topLeft(),
                     QPoint(window->frameGeometry().left() - Tape().frameGeometry().width(), window->frameGeometry().top()));

    // The user may put the tape elsewhere while the calculator stands still:
    // the ticks after the move leave it there.
    Tape().move(5, 5);
    JL_TRY_EXPECT_EQ(Tape().frameGeometry().topLeft(), QPoint(5, 5));
    WaitForFollowTicks(2);
    EXPECT_EQ(Tape().frameGeometry().topLeft(), QPoint(5, 5));

    Tape().showMinimized();
    const QPoint minimizedAt = Tape().pos();
    MoveCalculator(20, 60);
    EXPECT_EQ(Tape().pos(), minimizedAt);
}

TEST_F(TapeWindowTest, ChangingTheSizeMovesTheTapeToTheCalculatorsNewEdge) {
    ShowTape();
    MoveCalculator(10, 30);
    // The calculator's top left corner stays where it was: the follow timer
    // alone would not see the change.
    window->ApplySize(window->CurrentSize() == 1 ? 2 : 1);
    EXPECT_EQ(Tape().frameGeometry().topLeft(), QPoint(window->frameGeometry().right() + 1, window->frameGeometry().top()));
}

TEST_F(TapeWindowTest, MinimizingTheCalculatorMinimizesTheTapeAndRestoringLeavesIt) {
    ShowTape();
    window->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(Tape().isMinimized());
    window->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(Tape().isMinimized());
}

TEST_F(TapeWindowTest, TheTapeCommandAndTheCloseBoxToggleViewTapeAndClosingDiscardsTheRows) {
    EXPECT_FALSE(Tape().isVisible());
    window->TapeAction()->trigger();
    EXPECT_TRUE(Tape().isVisible());
    EXPECT_EQ(Stored("ViewTape"), "True");
    Click({kDigit2, kPlus});
    Tape().close();
    EXPECT_FALSE(window->TapeAction()->isChecked());
    EXPECT_EQ(Stored("ViewTape"), "False");
    EXPECT_EQ(GridRows().size(), 1u);
    EXPECT_EQ(TapeRows(), 0u);

    window->TapeAction()->trigger();
    window->TapeAction()->trigger();
    EXPECT_FALSE(Tape().isVisible());
    window->TapeAction()->trigger();
    // Closing the calculator window keeps the tape shown at the next start.
    window->close();
    EXPECT_TRUE(window->Closing());
    EXPECT_FALSE(Tape().isVisible());
    EXPECT_EQ(Stored("ViewTape"), "True");
}

class TapeStartTest : public WindowTest {};

TEST_F(TapeStartTest, StartUpShowsTheTapeBesideTheCalculatorWhenViewTapeIsTrue) {
    Preset("Calc", "K217");
    Preset("ViewTape", "True");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(window->Tape()->isVisible());
    EXPECT_TRUE(window->TapeAction()->isChecked());
    EXPECT_EQ(window->Tape()->frameGeometry().left(), window->frameGeometry().right() + 1);
    EXPECT_EQ(window->Tape()->windowTitle(), QStringLiteral("Joistline Pro for Windows"));
    // The keyboard works the calculator from the start.
    JL_TRY_EXPECT_EQ(QApplication::activeWindow(), window.get());
}

}  // namespace
}  // namespace jl::testing
