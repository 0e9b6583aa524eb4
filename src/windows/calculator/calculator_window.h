// The calculator window: the drawn hand-held with click areas over its keys,
// outlines that flash, the display mirrored onto its glass, hot-key marks,
// three sizes and the menu bar. It owns no calculator logic: clicks and typed
// characters become key indexes for the engine, the engine's display fields
// are mirrored, and everything else passes the platform seam.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "machine/keys.h"
#include "platform/qt_platform.h"
#include "windows/dialogs/dialog_host.h"
#include "windows/calculator/layout.h"
#include "windows/tape/tape_window.h"
#include "windows/common/window_prompts.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;

namespace jl {

class ClickArea;
class HotKeyMark;
class KeyOutline;

// The name a screen reader speaks for a key of the key table: its printed
// caption, "Backspace" and "Fraction bar" for the keys printed with signs.
QString SpokenKeyName(const std::string& tableCaption);

// A boolean setting as the window reads it: "True" (any case) or a number
// other than 0; anything else, or nothing, is false.

struct WindowSetup {
    std::string applicationName;   // the settings store's application name
    QString programFolder;         // where the pictures are
    WindowPrompts prompts;         // message boxes when empty
    // The display faces of the "Calculator" font: seven segments for the
    // digits, fourteen for the left word (Debian fonts-dseg).
    QString sevenSegmentFace = QStringLiteral("DSEG7 Classic");
    QString fourteenSegmentFace = QStringLiteral("DSEG14 Classic");
    Shell shell = Shell::Desktop();   // what the Help menu and the information windows open with
    // The tape window's file dialogs and printer; the desktop's when empty.
    decltype(TapeWindowSetup::chooseFile) chooseTapeFile;
    decltype(TapeWindowSetup::printer) tapePrinter;
};

class CalculatorWindow : public QMainWindow, public CalculatorView {
public:
    CalculatorWindow(QtPlatform& platform, WindowSetup setup);
    ~CalculatorWindow() override;

    // The program's start-up: window load, engine start, the saved model,
    // font and size, the place on the screen, shown, switched on. False when
    // the program must end (a picture is missing).
    bool Start();
    // The program has ended (a missing picture): nothing more may run.
    bool Ended() const { return ended_; }

    // Keys: a click on a pictured key or a hot key, and a typed character.
    void PressFromPad(KeyIndex key);
    void TypeCharacter(int code);

    // Commands of the menu bar.
    void ResetCommand();
    void ModelCommand(bool trig);
    void CopyCommand();
    void PasteCommand();
    void FontCommand(int index);
    void ApplySize(int size);
    void AlwaysOnTopCommand();
    void HotKeyCommand();
    // "&Expanded Tape": the menu has toggled its check; shows or hides the
    // tape window and writes "ViewTape".
    void TapeCommand();
    // "&Print Expanded Tape", whether or not the tape window is shown.
    void PrintTapeCommand();
    // Places the tape window beside this one: on the right, or on the left
    // when it would not fit on the screen; never while it is minimized.
    void Follow();
    // The windows of the View and Help menus (shown again when already open)
    // and the Help menu's documents and pages.
    void ShowPreferences();
    void ShowStoredValues();
    void ShowTechSupport();
    void ShowAbout();
    const DialogHost& Dialogs() const { return dialogHost_; }

    // CalculatorView: what the engine shows.
    void MirrorDisplay(int field, const std::string& text) override;
    void ShowMemoryIndicator(bool shown) override;
    void ShowWarningIndicator(bool shown) override;
    void FlashKey(int key, bool yellow) override;

    // What the window shows, for the tests.
    int CurrentSize() const { return size_; }
    bool TrigModel() const { return trig_; }
    bool CalculatorFont() const { return calculatorFont_; }
    QLabel* Overlay(int overlay) const { return overlays_[static_cast<size_t>(overlay)]; }
    QLabel* Photo() const { return photo_; }
    QLabel* MemoryIndicator() const { return memory_; }
    QLabel* ExpMinusIndicator() const { return expMinus_; }
    QLabel* WarningIndicator() const { return warning_; }
    QWidget* ClickAreaOf(KeyIndex key) const;
    KeyOutline* OutlineOf(KeyIndex key) const;
    HotKeyMark* MarkOf(KeyIndex key) const;
    QAction* SizeAction(int size) const { return sizeActions_[static_cast<size_t>(size - 1)]; }
    QAction* FontAction(int index) const { return fontActions_[static_cast<size_t>(index)]; }
    QAction* ModelAction(bool trig) const { return trig ? trigAction_ : standardAction_; }
    QAction* HotKeysAction() const { return hotKeysAction_; }
    QAction* AlwaysOnTopAction() const { return topAction_; }
    QAction* TapeAction() const { return tapeAction_; }
    // The tape window, made when it is first needed (shown, printed or asked
    // for): the calculator starts without it.
    TapeWindow* Tape();
    // The follow timer that puts the tape beside a moved calculator; it runs
    // once the window has started.
    const QTimer* FollowTimer() const { return followTimer_; }
    // The window is closing (gbClosing).
    bool Closing() const { return gbClosing_; }
    QMenu* FontMenu() const { return fontMenu_; }
    // The menu item captioned `text` ("&Preferences", "&About", ...), or nothing.
    QAction* MenuItem(const QString& text) const;
    QWidget* PictureArea() const { return area_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPicture();
    void BuildMenus();
    bool Load();
    bool GetImage();
    // Names the click areas after the current model's key table.
    void NameKeys();
    // The display's reading as one text, given to assistive technology.
    void SpeakDisplay();
    // A picture of the program folder for the window's screen: the one drawn
    // at twice the layout's pixels on a screen of more than one device pixel
    // per pixel, else the one of the layout's pixels; null when missing.
    QPixmap LoadPicture(const std::string& name) const;
    QPixmap ReadPicture(const std::string& name) const;
    int PictureRatio() const;
    void ShowPhoto(const QPixmap& picture);
    void ReloadPictures();
    void FitHeight();
    void EnableSizesByScreen();
    void PlaceOnScreen();
    void FixFont();
    void ApplyFonts();
    void ShowMarks();
    void HotKeyAlign(const SizeLayout& layout);
    void PlaceKeys(const SizeLayout& layout);
    void PlaceIndicators(const SizeLayout& layout);
    void LoadIndicatorPictures(const SizeLayout& layout);
    // The main digits as the window shows them: upper-cased with Arial.
    QString ShownMain(const std::string& main) const;
    // One display field onto its overlay; the fonts and the spoken reading
    // are brought up to date after it.
    void ShowField(int field, const std::string& text);
    // The engine is replaying a paste.
    bool PasteRunning() const;
    // Mirrors the fields held back while a paste ran.
    void ShowHeldFields();
    void ShowMain();
    bool MainOverlayEmpty() const;
    std::optional<std::string> ReadWindowSetting(const std::string& key);
    void WriteWindowSetting(const std::string& key, const std::string& value);
    // A True/False setting; missing or unreadable reads as False.
    bool WindowSettingTrue(const std::string& key);
    void EndProgram();
    void CreateTapeWindow();
    void FollowTick();
    void MissingPicture();

    QtPlatform& platform_;
    WindowSetup setup_;
    WindowPrompts tapePrompts_;   // the prompts the caller gave, for the tape window
    QWidget* area_ = nullptr;
    QLabel* photo_ = nullptr;
    std::array<QLabel*, 4> overlays_{};
    QLabel* memory_ = nullptr;
    QLabel* expMinus_ = nullptr;
    QLabel* warning_ = nullptr;
    std::array<KeyOutline*, kPadKeyCount> outlines_{};
    std::array<ClickArea*, kPadKeyCount> clickAreas_{};
    std::array<HotKeyMark*, kMarkCount> marks_{};
    std::array<QAction*, kSizeCount> sizeActions_{};
    std::array<QAction*, 2> fontActions_{};
    QAction* standardAction_ = nullptr;
    QAction* trigAction_ = nullptr;
    QAction* topAction_ = nullptr;
    QAction* hotKeysAction_ = nullptr;
    QAction* tapeAction_ = nullptr;
    std::unique_ptr<TapeWindow> tape_;
    // The follow timer (tmrMove) and the position it saw last.
    QTimer* followTimer_ = nullptr;
    std::optional<QPoint> lastPosition_;
    QMenu* fontMenu_ = nullptr;
    DialogHost dialogHost_;
    QPointer<QWidget> preferences_;
    QPointer<QWidget> storedValues_;
    QPointer<QWidget> techSupport_;
    QPointer<QWidget> about_;

    int size_ = 1;
    // The pictures read while the window starts, by name.
    mutable std::optional<std::map<std::string, QPixmap>> startPictures_;
    bool trig_ = false;
    bool calculatorFont_ = false;
    bool fontsMissing_ = false;   // a display face could not be set: Arial for the rest of the run
    bool gbClosing_ = false;
    bool ended_ = false;
    std::array<QString, 4> faces_;   // the face of each overlay
    std::string mainDigits_;         // the engine's main field as last mirrored
    std::array<std::optional<std::string>, 4> heldFields_;   // fields a running paste has shown
    bool heldFlush_ = false;         // ShowHeldFields is due
};

}  // namespace jl
