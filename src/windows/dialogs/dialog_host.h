// What the Preferences window, the stored values dialog and the information
// windows need of the calculator window: where it is, whether it is kept on
// top, the message boxes, the system shell, the program folder and the
// user's number format. The calculator window fills it in; the tests give a
// plain widget, answer the questions and fake the shell.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>

#include "windows/common/shell.h"
#include "windows/common/window_prompts.h"

class QWidget;

namespace jl {

struct DialogHost {
    QWidget* calculator = nullptr;          // the calculator window: placement and owner
    std::function<bool()> alwaysOnTop;     // "&Always on Top" is checked
    WindowPrompts prompts;
    Shell shell = Shell::Desktop();
    QString programFolder;                  // where the help page and the user guide are
    QLocale locale = QLocale::system();    // numbers typed and shown in the dialogs
};


// Keeps `window` above all other windows, or lets it go back among them.
void SetTopmost(QWidget* window, bool onTop);

// Puts the calculator window back on top when "&Always on Top" is checked.
void ReapplyAlwaysOnTop(const DialogHost& host);

// Twips (1440 to the inch) as pixels of a 96 dots-per-inch screen.
constexpr int TwipsToPx(int twips) { return (twips + 7) / 15; }

}  // namespace jl
