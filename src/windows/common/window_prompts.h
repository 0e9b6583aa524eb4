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
    static WindowPrompts MessageBoxes(QWidget* owner);
};

}  // namespace jl
