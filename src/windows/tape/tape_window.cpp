#include "windows/tape/tape_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "engine/calculator.h"
#include "windows/common/latin1_text.h"
#include "windows/dialogs/dialog_host.h"
#include "windows/tape/tape_cell_painter.h"
#include "windows/tape/tape_grid.h"
#include "windows/tape/tape_model.h"

namespace jl {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWindowWidth = 4660;
constexpr int kWindowHeight = 8472;
constexpr int kGridLeft = 120;
constexpr int kGridStartTop = 6480;
constexpr int kGridStartWidth = 4055;
constexpr int kColumnStartWidth = 1000;
constexpr std::array<int, 4> kColumnStartLimits = {1150, 1150, 950, 950};
constexpr int kFitMargin = 300;
constexpr int kButtonTop = 7040;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 315;
constexpr int kPrintStartLeft = 3000;
constexpr int kClearBesidePrint = 1320;
constexpr int kWidthBesideGrid = 400;
// The window's border and title bar as the layout counts them into its
// width and height, in pixels: a sizable border of four on every side and a
// caption of 23.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 31;
const QColor kPlaceholderGrey(0xB0, 0xB0, 0xB0);


}  // namespace

TapeWindow::TapeWindow(QtPlatform& platform, TapeWindowSetup setup)
    : platform_(platform), setup_(std::move(setup)) {
    if (!setup_.prompts.ask || !setup_.prompts.error) setup_.prompts = WindowPrompts::MessageBoxes(this);
    if (!setup_.chooseFile) setup_.chooseFile = ChooseTapeFile;
    if (!setup_.printer) setup_.printer = DefaultPrinter;
    setWindowTitle(QString::fromLatin1(calculator::kProgramTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    KeepHeight();
    Load();
    // The window may be opened on a tape that already has rows.
    if (model_->rowCount() > 1) ShowWholeTape();
}

TapeWindow::~TapeWindow() = default;

void TapeWindow::BuildControls() {
    area_ = new QWidget(this);
    setCentralWidget(area_);

    company_ = new QPlainTextEdit(area_);
    QFont arial(QStringLiteral("Arial"));
    arial.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    arial.setPointSize(12);
    company_->setFont(arial);
    company_->setGeometry(TwipsToPx(120), TwipsToPx(120), TwipsToPx(4095), TwipsToPx(720));
    // A narrow margin lets two lines of 12-point text, the placeholder's
    // two, fit the box without a scroll bar.
    company_->document()->setDocumentMargin(2);
    company_->installEventFilter(this);
    connect(company_, &QPlainTextEdit::textChanged, this, [this] { CompanyChanged(); });

    model_ = new TapeTableModel(this);
    grid_ = new TapeGrid(area_);
    grid_->setModel(model_);
    cellPainter_ = new TapeCellPainter(grid_);
    grid_->setItemDelegate(cellPainter_);
    QFont gridFont(QStringLiteral("MS Sans Serif"));
    gridFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    gridFont.setPixelSize(11);
    grid_->setFont(gridFont);
    grid_->setRowHeight(TwipsToPx(kRowHeight));
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);

    printButton_ = new QPushButton(QStringLiteral("Print"), area_);
    clearButton_ = new QPushButton(QStringLiteral("Clear Tape"), area_);
    connect(printButton_, &QPushButton::clicked, this, [this] { PrintTape(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { ClearCommand(); });
}

void TapeWindow::BuildMenus() {
    struct Item {
        const char* caption;
        QKeySequence shortcut;
        void (TapeWindow::*command)();
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    for (const Item& item : {Item{"&Load", QKeySequence(Qt::CTRL | Qt::Key_L), &TapeWindow::LoadTape},
                             Item{"&Save", QKeySequence(Qt::CTRL | Qt::Key_S), &TapeWindow::SaveTape},
                             Item{"&Print", QKeySequence(Qt::CTRL | Qt::Key_P), &TapeWindow::PrintTape}}) {
        QAction* action = file->addAction(QString::fromLatin1(item.caption));
        action->setShortcut(item.shortcut);
        connect(action, &QAction::triggered, this, [this, command = item.command] { (this->*command)(); });
    }
    gridlinesAction_ = file->addAction(QStringLiteral("View &Gridlines"));
    gridlinesAction_->setCheckable(true);
    connect(gridlinesAction_, &QAction::triggered, this, [this] { ToggleGridlines(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const Item& item : {Item{"&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TapeWindow::CopySelection},
                             Item{"Select &All", QKeySequence(Qt::CTRL | Qt::Key_A), &TapeWindow::SelectAll}}) {
        QAction* action = edit->addAction(QString::fromLatin1(item.caption));
        action->setShortcut(item.shortcut);
        // The grid would take Ctrl+C and Ctrl+A for itself.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, command = item.command] { (this->*command)(); });
    }
}

QAction* TapeWindow::MenuItem(const QString& text) const {
    for (QAction* menu : menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == text) return item;
        }
    }
    return nullptr;
}

std::optional<std::string> TapeWindow::ReadTapeSetting(const std::string& key) {
    return platform_.ReadSetting(setup_.applicationName, kSettingsSection, key);
}

void TapeWindow::WriteTapeSetting(const std::string& key, const std::string& value) {
    platform_.WriteSetting(setup_.applicationName, kSettingsSection, key, value);
}

void TapeWindow::Load() {
    ResetTapeWidths();
    loading_ = true;
    company_->setPlainText(FromLatin1(ReadTapeSetting("CompanyInfo").value_or("")));
    CompanyChanged();
    loading_ = false;
    gridHeight_ = kRowHeight;
    const std::optional<std::string> gridView = ReadTapeSetting("GridView");
    SetGridlines(gridView && calculator::ParseTrueFalse(*gridView).value_or(false));
    for (int c = 0; c < 4; ++c) {
        columns_[static_cast<size_t>(c)] = kColumnStartWidth;
        grid_->setColumnWidth(c, TwipsToPx(kColumnStartWidth));
    }
    printLeft_ = kPrintStartLeft;
    PlaceGrid();
    PlaceButtons();
    // The grid has the focus when the window opens, so the placeholder stays
    // until the user enters the company box.
    grid_->setFocus();
}

int TapeWindow::WindowWidth() const { return (width() + kFrameWidth) * kTwipsPerPixel; }

int TapeWindow::WindowHeight() const { return (height() + kFrameHeight) * kTwipsPerPixel; }

int TapeWindow::ColumnWidth(int column) const { return columns_[static_cast<size_t>(column)]; }

void TapeWindow::KeepHeight() {
    // In the normal state the height always snaps back; only the width
    // follows the user.
    const int height = TwipsToPx(kWindowHeight) - kFrameHeight;
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void TapeWindow::ResetTapeWidths() {
    limits_ = kColumnStartLimits;
    const int width = TwipsToPx(kWindowWidth) - kFrameWidth;
    if (this->width() != width) resize(width, TwipsToPx(kWindowHeight) - kFrameHeight);
    // A hidden window hears of its new size only when shown.
    if (WindowWidth() != lastWidth_) ApplyWidth(WindowWidth());
}

void TapeWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (WindowWidth() != lastWidth_) ApplyWidth(WindowWidth());
}

void TapeWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (WindowWidth() != lastWidth_) ApplyWidth(WindowWidth());
}

void TapeWindow::ApplyWidth(int width) {
    double ratio = 0;
    int shift = 0;
    if (lastWidth_ > 0 && width > 0) {
        ratio = static_cast<double>(width) / lastWidth_;
        shift = width - lastWidth_;
    }
    gridWidth_ = width - kWidthBesideGrid;
    company_->resize(TwipsToPx(width - kWidthBesideGrid), company_->height());
    if (lastWidth_ > 0) {
        printLeft_ += shift;
        for (int c = 0; c < 4; ++c) {
            int& column = columns_[static_cast<size_t>(c)];
            if (column <= 0) continue;
            column = static_cast<int>(std::lround(column * ratio));
            grid_->setColumnWidth(c, TwipsToPx(column));
        }
    }
    lastWidth_ = width;
    PlaceGrid();
    PlaceButtons();
}

int TapeWindow::ColumnsWidth() const {
    int width = 0;
    for (int c = 0; c < 4; ++c) width += grid_->columnWidth(c);
    return width;
}

void TapeWindow::PlaceGrid() {
    int top = TwipsToPx(gridTop_);
    int height = TwipsToPx(gridHeight_);
    // While the grid grows, a horizontal scroll bar (columns wider than the
    // grid) is added above its rows instead of covering the bottom one, so
    // the grid never needs a vertical bar before it has reached its full
    // height.
    if (gridHeight_ < kGridMaxHeight && ColumnsWidth() > TwipsToPx(gridWidth_)) {
        const int bar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_->horizontalScrollBar());
        top -= bar;
        height += bar;
    }
    grid_->setGeometry(TwipsToPx(kGridLeft), top, TwipsToPx(gridWidth_), height);
}

void TapeWindow::PlaceButtons() {
    printButton_->setGeometry(TwipsToPx(printLeft_), TwipsToPx(kButtonTop), TwipsToPx(kButtonWidth),
                              TwipsToPx(kButtonHeight));
    clearButton_->setGeometry(TwipsToPx(printLeft_ - kClearBesidePrint), TwipsToPx(kButtonTop),
                              TwipsToPx(kButtonWidth), TwipsToPx(kButtonHeight));
}

void TapeWindow::RowAdded(long row) {
    model_->RowAdded(row);
    const long rows = row + 1;   // row 0 and every row added
    if (gridHeight_ < kGridMaxHeight) {
        // The bottom edge stays; the paper grows upward.
        gridTop_ -= kRowHeight;
        gridHeight_ = static_cast<int>(kRowHeight * rows);
        PlaceGrid();
    }
    const QModelIndex newest = model_->index(static_cast<int>(row), 0);
    grid_->selectionModel()->setCurrentIndex(newest, QItemSelectionModel::NoUpdate);
    if (gridHeight_ / kRowHeight < rows) grid_->scrollToBottom();
}

void TapeWindow::CellChanged(long row, int column) {
    model_->CellChanged(row, column);
    FitColumn(row, column);
}

void TapeWindow::FitColumn(long row, int column) {
    const QString text = TrimBlanks(FromLatin1(calculator::TapeCell(static_cast<size_t>(row), column)));
    FitColumnTo(column, cellPainter_->TextWidth(text, grid_->font()));
}

void TapeWindow::ShowWholeTape() {
    // What the notices of every row and cell would have done, at once: the
    // grid cleared and told of every row, grown as it grows a row at a time,
    // each column fitted to its widest text, the newest row in view.
    Cleared();
    const long rows = model_->rowCount();
    for (long row = 1; row < rows && gridHeight_ < kGridMaxHeight; ++row) {
        gridTop_ -= kRowHeight;
        gridHeight_ = static_cast<int>(kRowHeight * (row + 1));
    }
    const QFont font = grid_->font();
    for (int column = 0; column < 4; ++column) {
        // Texts met before are not measured again: a tape repeats itself.
        QHash<QByteArray, double> measured;
        double widest = -1;
        for (long row = 0; row < rows; ++row) {
            const std::string& cell = calculator::TapeCell(static_cast<size_t>(row), column);
            if (cell.empty()) continue;
            const QByteArray key = QByteArray::fromRawData(cell.data(), static_cast<qsizetype>(cell.size()));
            auto found = measured.constFind(key);
            if (found == measured.constEnd()) {
                const QString text = TrimBlanks(FromLatin1(cell));
                found = measured.insert(QByteArray(cell.data(), static_cast<qsizetype>(cell.size())),
                                        cellPainter_->TextWidth(text, font));
            }
            widest = std::max(widest, *found);
        }
        if (widest >= 0) FitColumnTo(column, widest);
    }
    PlaceGrid();
    const QModelIndex newest = model_->index(static_cast<int>(rows - 1), 0);
    grid_->selectionModel()->setCurrentIndex(newest, QItemSelectionModel::NoUpdate);
    if (gridHeight_ / kRowHeight < rows) grid_->scrollToBottom();
}

void TapeWindow::FitColumnTo(int column, double textWidth) {
    // A cell of millions of characters is millions of pixels wide: the width
    // is reckoned in a wide type and a column grows no wider than its widest.
    const double wanted = textWidth * kTwipsPerPixel + kFitMargin;
    const int width = static_cast<int>(std::min(wanted, static_cast<double>(kWidestColumn)));
    int& limit = limits_[static_cast<size_t>(column)];
    if (width <= limit) return;
    columns_[static_cast<size_t>(column)] = width;
    grid_->setColumnWidth(column, TwipsToPx(width));
    gridWidth_ += width - limit;
    limit = width;
    PlaceGrid();
}

void TapeWindow::Cleared() {
    model_->Cleared();
    gridTop_ = kGridStartTop;
    // The grid takes the width the window gives it, and keeps room for its
    // columns: they keep their widths until the next resize, and a grid
    // narrower than they are would show a scroll bar on an empty tape.
    gridWidth_ = std::max(lastWidth_ > 0 ? lastWidth_ - kWidthBesideGrid : kGridStartWidth,
                          ColumnsWidth() * kTwipsPerPixel);
    grid_->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    gridHeight_ = kRowHeight;
    PlaceGrid();
    ResetTapeWidths();
}

void TapeWindow::ClearCommand() {
    if (setup_.prompts.ask(QString::fromLatin1(calculator::kProgramTitle), QStringLiteral("Clear tape?"))) calculator::ClearTape();
}

void TapeWindow::SetGridlines(bool shown) {
    grid_->setShowGrid(shown);
    gridlinesAction_->setChecked(shown);
    WriteTapeSetting("GridView", shown ? "True" : "False");
}

void TapeWindow::ToggleGridlines() { SetGridlines(!grid_->showGrid()); }

std::string TapeWindow::CompanyText() const { return ToLatin1(company_->toPlainText()); }

void TapeWindow::CompanyChanged() {
    // The tape, its file and its settings hold single-byte text: a character
    // beyond it shows as the "?" it will be saved and printed as. Each
    // replacement comes back here, and the last one writes the setting.
    static const QRegularExpression beyondLatin1(QStringLiteral("[^\\x{0}-\\x{FF}]"));
    const QTextCursor beyond = company_->document()->find(beyondLatin1);
    if (!beyond.isNull()) {
        QTextCursor(beyond).insertText(QStringLiteral("?"));
        return;
    }
    const bool placeholder = company_->toPlainText() == QLatin1String(calculator::kCompanyPlaceholder);
    QPalette ink = company_->palette();
    ink.setColor(QPalette::Text, placeholder ? kPlaceholderGrey : QColor(Qt::black));
    company_->setPalette(ink);
    if (!loading_) WriteTapeSetting("CompanyInfo", CompanyText());
}

bool TapeWindow::eventFilter(QObject* watched, QEvent* event) {
    // The placeholder goes when the box is entered, and does not come back
    // by itself.
    if (watched == company_ && event->type() == QEvent::FocusIn &&
        company_->toPlainText() == QLatin1String(calculator::kCompanyPlaceholder)) {
        company_->clear();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TapeWindow::CopySelection() {
    // The selection is one block of cells; without one, the current cell.
    QModelIndex first = grid_->currentIndex();
    QModelIndex last = first;
    const QItemSelection selection = grid_->selectionModel()->selection();
    if (!selection.isEmpty()) {
        int top = model_->rowCount(), bottom = -1, left = 4, right = -1;
        for (const QItemSelectionRange& range : selection) {
            top = std::min(top, range.top());
            bottom = std::max(bottom, range.bottom());
            left = std::min(left, range.left());
            right = std::max(right, range.right());
        }
        first = model_->index(top, left);
        last = model_->index(bottom, right);
    }
    QString text;
    if (first.isValid() && last.isValid()) {
        for (int r = first.row(); r <= last.row(); ++r) {
            if (r > first.row()) text += QLatin1Char('\r');
            for (int c = first.column(); c <= last.column(); ++c) {
                if (c > first.column()) text += QLatin1Char('\t');
                text += FromLatin1(calculator::TapeCell(static_cast<size_t>(r), c));
            }
        }
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}

void TapeWindow::SelectAll() {
    grid_->setUpdatesEnabled(false);
    const QItemSelection all(model_->index(0, 0), model_->index(model_->rowCount() - 1, 3));
    grid_->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
    grid_->scrollToTop();
    grid_->setUpdatesEnabled(true);
}

void TapeWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (setup_.calculatorClosing && setup_.calculatorClosing()) return;
    if (setup_.closedByUser) setup_.closedByUser();
    // The window goes with its rows: the next use starts an empty tape in a
    // window as it is when first loaded.
    calculator::ClearTape();
    Load();
}

QString TapeWindow::FirstFolder() const {
    // An installed program's folder belongs to the system.
    const QFileInfo folder(setup_.programFolder);
    if (!setup_.programFolder.isEmpty() && folder.isDir() && folder.isWritable()) return setup_.programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace jl
