// The menu bar of the calculator window and its commands.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <utility>

#include "engine/calculator.h"
#include "windows/dialogs/about_window.h"
#include "windows/calculator/calculator_window.h"
#include "windows/common/help_commands.h"
#include "windows/dialogs/preferences_window.h"
#include "windows/dialogs/stored_values_dialog.h"
#include "windows/dialogs/tech_support_window.h"
#include "windows/calculator/picture_widgets.h"

namespace jl {

namespace {


// Adds a checkable item with a Latin-1 caption. When it is triggered, Qt has already flipped its
// check, so the commands read the new state.
QAction* Checkable(QMenu* menu, const char* text) {
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setCheckable(true);
    return action;
}


}  // namespace

// Builds the five menus and connects each item to its command through lambdas, with this as the
// context. Items whose checks are changed later are kept in members. dialogHost_ is filled last,
// which works because the Help lambdas read it only when they run.
void CalculatorWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("&Reset Calculator")), &QAction::triggered, this, [this] { ResetCommand(); });
    QAction* print = file->addAction(QStringLiteral("&Print Expanded Tape"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, [this] { PrintTapeCommand(); });
    // Exit goes through close(), the same path as closing the window.
    connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* copy = edit->addAction(QStringLiteral("&Copy"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [this] { CopyCommand(); });
    QAction* paste = edit->addAction(QStringLiteral("&Paste"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(paste, &QAction::triggered, this, [this] { PasteCommand(); });

    QMenu* calculator = menuBar()->addMenu(QStringLiteral("&Calculator"));
    // The two model items are not in a QActionGroup. ModelCommand sets both checks itself, which
    // also re-checks an item clicked while it was already checked.
    standardAction_ = Checkable(calculator, "Joistline &Pro");
    trigAction_ = Checkable(calculator, "Joistline Pro &Trig");
    connect(standardAction_, &QAction::triggered, this, [this] { ModelCommand(false); });
    connect(trigAction_, &QAction::triggered, this, [this] { ModelCommand(true); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    fontMenu_ = view->addMenu(QStringLiteral("&Font"));
    fontActions_[0] = Checkable(fontMenu_, "&Calculator");
    fontActions_[1] = Checkable(fontMenu_, "&Arial");
    // Index 0 is the calculator face and 1 is Arial, matching FontCommand's test of index == 0.
    for (int i = 0; i < 2; ++i) connect(fontActions_[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { FontCommand(i); });
    QMenu* sizes = view->addMenu(QStringLiteral("Si&ze"));
    for (int size = 1; size <= kSizeCount; ++size) {
        // Sizes run from 1 to kSizeCount and are stored at size - 1. Each starts disabled.
        QAction* action = Checkable(sizes, LayoutForSize(size).menuCaption);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, size] { ApplySize(size); });
        sizeActions_[static_cast<size_t>(size - 1)] = action;
    }
    connect(view->addAction(QStringLiteral("&Preferences")), &QAction::triggered, this, [this] { ShowPreferences(); });
    connect(view->addAction(QStringLiteral("Stored &Values")), &QAction::triggered, this, [this] { ShowStoredValues(); });
    tapeAction_ = Checkable(view, "&Expanded Tape");
    connect(tapeAction_, &QAction::triggered, this, [this] { TapeCommand(); });
    topAction_ = Checkable(view, "&Always on Top");
    connect(topAction_, &QAction::triggered, this, [this] { AlwaysOnTopCommand(); });
    hotKeysAction_ = Checkable(view, "&Show Hot Keys");
    connect(hotKeysAction_, &QAction::triggered, this, [this] { HotKeyCommand(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // Each std::function is copied into its connection, so the local table may go out of scope.
    const std::pair<const char*, std::function<void()>> helpItems[] = {
        {"&Technical Support", [this] { ShowTechSupport(); }},
        {"&User Guide", [this] { OpenUserGuide(dialogHost_); }},
        {"&Software Help", [this] { OpenSoftwareHelp(dialogHost_); }},
        {"&Feedback", [this] { OpenFeedback(dialogHost_); }},
        {"A&dd Adobe Reader", [this] { OpenPdfReaderPage(dialogHost_); }},
        {"&About", [this] { ShowAbout(); }},
    };
    for (const auto& [caption, command] : helpItems) {
        connect(help->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, command);
    }

    dialogHost_.calculator = this;
    // The check is read each time this is called, so dialogs follow the current setting.
    dialogHost_.alwaysOnTop = [this] { return topAction_->isChecked(); };
    dialogHost_.prompts = setup_.prompts;
    dialogHost_.shell = setup_.shell;
    dialogHost_.programFolder = setup_.programFolder;
}

// Searches only one level: a top-level menu's items, matched on exact text including the "&".
// Items inside the Font and Size submenus are never found. Returns the first match, or nullptr.
QAction* CalculatorWindow::MenuItem(const QString& text) const {
    for (QAction* menu : menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == text) return item;
        }
    }
    return nullptr;
}

namespace {

// Shows the window `kept` points to, creating it first when it is not open.
template <typename Window>
void ShowOnce(QPointer<QWidget>& kept, const DialogHost& host) {
    // The QPointer goes null when the window is destroyed, so a deleted window is made anew. A
    // live window, even a hidden one, is shown again with its state and brought to the front.
    if (!kept) kept = new Window(host);
    kept->show();
    kept->raise();
    kept->activateWindow();
}

}  // namespace

void CalculatorWindow::ShowPreferences() { ShowOnce<PreferencesWindow>(preferences_, dialogHost_); }

void CalculatorWindow::ShowStoredValues() { ShowOnce<StoredValuesDialog>(storedValues_, dialogHost_); }

void CalculatorWindow::ShowTechSupport() { ShowOnce<TechSupportWindow>(techSupport_, dialogHost_); }

void CalculatorWindow::ShowAbout() { ShowOnce<AboutWindow>(about_, dialogHost_); }

void CalculatorWindow::ResetCommand() {
    // Only a yes resets the engine and clears the fraction overlay.
    if (setup_.prompts.ask(QString::fromLatin1(calculator::kProgramTitle), QStringLiteral("Reset calculator?"))) {
        calculator::Reset();
        overlays_[kOverlayFraction]->clear();
    }
    // Whatever the answer, the memory is written as it stands.
    calculator::SaveMemory();
}

// Ignored once ended_ is set. The trig model hides the length, width and height marks before the
// model changes, and the saved window settings are then brought into line with the window. An
// empty main overlay gets an On/Clear press so the display shows something. If GetImage fails, the
// titles and marks are left as they were.
void CalculatorWindow::ModelCommand(bool trig) {
    if (ended_) return;
    if (trig) {
        for (KeyIndex key : {kLength, kWidth, kHeight}) MarkOf(key)->hide();
    }
    calculator::ChooseModel(trig ? "K394" : "K217");
    trig_ = trig;
    NameKeys();
    // The model's settings are read again, the window's among them.
    if (WindowSettingTrue("AlwaysOnTop") != static_cast<bool>(windowFlags() & Qt::WindowStaysOnTopHint)) {
        AlwaysOnTopCommand();
    }
    if (WindowSettingTrue("ViewTape") != tapeAction_->isChecked()) {
        // The check is flipped first because TapeCommand reads it.
        tapeAction_->toggle();
        TapeCommand();
    }
    if (MainOverlayEmpty()) PressFromPad(kOnClear);
    standardAction_->setChecked(!trig);
    trigAction_->setChecked(trig);
    if (!GetImage()) return;
    setWindowTitle(QString::fromLatin1(calculator::kProgramTitle));
    if (tape_) tape_->setWindowTitle(QString::fromLatin1(calculator::kProgramTitle));
    // The marks come back only for the standard model, and only when hot keys are checked.
    if (!trig && hotKeysAction_->isChecked()) {
        for (KeyIndex key : {kLength, kWidth, kHeight}) MarkOf(key)->show();
    }
}

// The main digits come from mainDigits_ as shown (upper case unless the calculator face is used).
// The left word, the fraction and the exponent state come from the engine. CopyText formats these
// with the platform's decimal separator.
void CalculatorWindow::CopyCommand() {
    calculator::ShownValue shown;
    shown.main = ShownMain(mainDigits_).toLatin1().toStdString();
    const calculator::Display display = calculator::Shown();
    shown.leftWord = display.fields[0];
    shown.fraction = display.fields[2];
    shown.exponentEntry = display.exponentEntry;
    shown.separator = platform_.DecimalSeparator();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(calculator::CopyText(shown).c_str()));
}

void CalculatorWindow::PasteCommand() {
    // Ignored once the window has ended or is closing.
    if (ended_ || gbClosing_) return;
    // Characters outside Latin-1 cannot be keys; the paste skips them.
    calculator::Paste(QGuiApplication::clipboard()->text().toLatin1().toStdString());
    if (calculator::InputWaiting()) platform_.EndWait();
    // Mirrors the fields held during the paste now, rather than waiting for the queued flush.
    ShowHeldFields();
}

void CalculatorWindow::AlwaysOnTopCommand() {
    // The new state is the opposite of the window's actual flag, not of the check. The check is
    // then set to match, so menu clicks and ModelCommand both agree.
    const bool onTop = !(windowFlags() & Qt::WindowStaysOnTopHint);
    topAction_->setChecked(onTop);
    calculator::WriteBoolSetting("AlwaysOnTop", onTop);
    // In place: the window keeps its native window and its place, and the
    // tape beside it stays in line.
    SetTopmost(this, onTop);
}

void CalculatorWindow::TapeCommand() {
    const bool shown = tapeAction_->isChecked();
    calculator::WriteBoolSetting("ViewTape", shown);
    // Before the calculator window is first shown the tape waits for it.
    if ((shown && !isVisible()) || (!shown && !tape_)) return;
    if (TapeWindow* tape = Tape()) tape->setVisible(shown);
}

void CalculatorWindow::PrintTapeCommand() {
    // Prints only when Tape() yields a window.
    if (TapeWindow* tape = Tape()) tape->PrintTape();
}

void CalculatorWindow::HotKeyCommand() {
    // The menu has already toggled the check when it calls; start-up sets it
    // to the saved value first.
    const bool shown = hotKeysAction_->isChecked();
    for (HotKeyMark* mark : marks_) mark->setVisible(shown);
    if (trig_) {
        // Marks are hidden again after the loop so the trig model never shows them.
        for (KeyIndex key : {kLength, kWidth, kHeight}) MarkOf(key)->hide();
    }
    calculator::WriteBoolSetting("Hotkeys", shown);
}

}  // namespace jl
