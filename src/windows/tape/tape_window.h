// The tape window: the paper tape in a grid that grows upward from its
// bottom edge like paper out of a printing calculator, an optional company
// or project line above it, Print and Clear Tape buttons, and the File and
// Edit menus (Load, Save, Print, View Gridlines, Copy, Select All). The rows
// live in the core's tape; the grid only shows them. Positions are kept in
// twips (15 to the pixel) as the layout gives them.
#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt_platform.h"
#include "windows/common/window_prompts.h"

class QAction;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace jl {

class TapeCellPainter;
class TapeGrid;
class TapeTableModel;

// What the tape window needs from around it; the tests fake the dialogs and
// the printer.
struct TapeWindowSetup {
    std::string applicationName; // the settings store's application name
    WindowPrompts prompts;
    QString programFolder;       // the first folder of the file dialogs when it can be written
    // A file dialog: the chosen path, or an empty text when cancelled. `save`
    // asks before an existing file is replaced.
    std::function<QString(QWidget* owner, bool save, const QString& title, const QString& folder,
                          const QString& filter)>
        chooseFile;
    // The printer a print goes to: the system's default printer.
    std::function<std::unique_ptr<QPrinter>()> printer;
    // The calculator window is closing: closing the tape leaves the tape
    // command alone.
    std::function<bool()> calculatorClosing;
    // The user closed the tape window with its close box.
    std::function<void()> closedByUser;
};

// The system's default printer, or nothing when the system has none.
std::unique_ptr<QPrinter> DefaultPrinter();
// The file dialogs of the desktop.
QString ChooseTapeFile(QWidget* owner, bool save, const QString& title, const QString& folder, const QString& filter);

class TapeWindow : public QMainWindow, public TapeView {
public:
    TapeWindow(QtPlatform& platform, TapeWindowSetup setup);
    ~TapeWindow() override;

    // Commands of the window's menus and buttons; PrintTape also of the
    // calculator window's File menu.
    void PrintTape();
    void SaveTape();
    void LoadTape();
    void ClearCommand();
    void ToggleGridlines();
    void CopySelection();
    void SelectAll();

    // TapeView: the core's tape changed.
    void RowAdded(long row) override;
    void CellChanged(long row, int column) override;
    void Cleared() override;

    // What the window shows, for the tests: geometry in twips.
    TapeGrid* Grid() const { return grid_; }
    QPlainTextEdit* CompanyBox() const { return company_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* ClearButton() const { return clearButton_; }
    QAction* GridlinesAction() const { return gridlinesAction_; }
    QAction* MenuItem(const QString& text) const;
    int GridTop() const { return gridTop_; }
    int GridHeight() const { return gridHeight_; }
    int GridWidth() const { return gridWidth_; }
    int ColumnLimit(int column) const { return limits_[static_cast<size_t>(column)]; }
    int ColumnWidth(int column) const;   // twips
    int WindowWidth() const;             // twips, frame included
    int WindowHeight() const;            // twips, frame included
    // The company text, or the placeholder that stands in the box.
    std::string CompanyText() const;

    static constexpr int kRowHeight = 240;
    // The widest a column grows for its text, in twips (100,000 pixels): four
    // of them and the grid's edges still make a width a widget can have.
    static constexpr int kWidestColumn = 1500000;
    static constexpr int kGridMaxHeight = 5650;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Load();
    void ResetTapeWidths();
    void FitColumn(long row, int column);
    // Widens the column for a text of the given width in pixels when it
    // passes the column's limit.
    void FitColumnTo(int column, double textWidth);
    // Brings the grid up to date with the whole tape at once, as if it had
    // heard of every row and cell from an empty tape: for a tape loaded while
    // the grid heard nothing, and for a window opened on a tape with rows.
    void ShowWholeTape();
    void ApplyWidth(int widthTwips);
    void PlaceGrid();
    int ColumnsWidth() const;   // pixels
    void PlaceButtons();
    void SetGridlines(bool shown);
    void CompanyChanged();
    void KeepHeight();
    QString FirstFolder() const;
    std::optional<std::string> ReadTapeSetting(const std::string& key);
    void WriteTapeSetting(const std::string& key, const std::string& value);

    QtPlatform& platform_;
    TapeWindowSetup setup_;
    TapeTableModel* model_ = nullptr;
    QWidget* area_ = nullptr;
    QPlainTextEdit* company_ = nullptr;
    TapeGrid* grid_ = nullptr;
    TapeCellPainter* cellPainter_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QAction* gridlinesAction_ = nullptr;

    // The grid's place and size, the column-fit limits (gaixColumnLimit),
    // the window width at the last resize (giLastTapeWidth), the Print
    // button's left edge: all in twips.
    int gridTop_ = 6480;
    int gridHeight_ = kRowHeight;
    int gridWidth_ = 4055;
    std::array<int, 4> limits_{};
    int lastWidth_ = 0;
    std::array<int, 4> columns_{};   // the column widths
    int printLeft_ = 3000;
    bool loading_ = false;   // the company box is being filled by the window itself
};

}  // namespace jl
