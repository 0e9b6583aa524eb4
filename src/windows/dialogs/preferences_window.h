// The Preferences window: two tabs, each showing its page (calculator
// preferences, tape preferences) only while it is chosen. While the window is
// open it stays on top and the calculator window does not; closing it puts
// the calculator back on top when "&Always on Top" is checked.
#pragma once

#include <QWidget>

#include "windows/dialogs/dialog_host.h"

class QTabWidget;

namespace jl {

class CalculatorPreferencesPage;
class TapePreferencesPage;

class PreferencesWindow : public QWidget {
public:
    // The page on show (`CurrentMenu`).
    enum Page { kNoPage = 0, kCalculatorPage = 1, kTapePage = 2 };

    // Opens at the calculator window's top-left corner with the calculator page.
    explicit PreferencesWindow(const DialogHost& host);
    ~PreferencesWindow() override;

    Page CurrentMenu() const { return currentMenu_; }
    QTabWidget* Tabs() const { return tabs_; }
    // The page on show, or nothing (the tape page unloads itself on OK and Cancel).
    CalculatorPreferencesPage* CalculatorPage() const { return calculatorPage_; }
    TapePreferencesPage* TapePage() const { return tapePage_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowPage(Page page);
    void UnloadPage();
    void TabChanged(int index);

    DialogHost host_;
    QTabWidget* tabs_ = nullptr;
    Page currentMenu_ = kNoPage;
    CalculatorPreferencesPage* calculatorPage_ = nullptr;
    TapePreferencesPage* tapePage_ = nullptr;
    bool closed_ = false;
};

}  // namespace jl
