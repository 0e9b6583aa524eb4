#include "windows/common/window_prompts.h"

#include <QMessageBox>

namespace jl {

WindowPrompts WindowPrompts::MessageBoxes(QWidget* owner) {
    WindowPrompts prompts;
    prompts.ask = [owner](const QString& title, const QString& text) {
        return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) ==
               QMessageBox::Yes;
    };
    prompts.error = [owner](const QString& title, const QString& text) {
        QMessageBox::critical(owner, title, text, QMessageBox::Ok);
    };
    return prompts;
}

}  // namespace jl
