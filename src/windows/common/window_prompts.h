// The message boxes of the program's windows; the tests answer them instead
// of a user.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace jl {

struct WindowPrompts {
    // A question with Yes, No and Cancel; true for Yes.
    std::function<bool(const QString& title, const QString& text)> ask;
    // An error with an OK button.
    std::function<void(const QString& title, const QString& text)> error;

    // Message boxes standing in front of `owner`'s window.
    static WindowPrompts MessageBoxes(QWidget* owner);
    // The same prompts for another window: message boxes then stand in front
    // of `window`; prompts answered by someone else (a test) stay as they are.
    WindowPrompts Over(QWidget* window) const;

private:
    bool messageBoxes_ = false;
};

// True while a shown window of the program is kept above all others.
bool AnyWindowOnTop();

// Makes `dialog`, not yet shown, a window of `owner`'s window that stands in
// front of it: the window system keeps it above its owner, and above every
// other window too while any window of the program is kept on top (else an
// on-top window would hide the box that holds the whole program).
void StandInFront(QWidget* dialog, QWidget* owner);

}  // namespace jl
