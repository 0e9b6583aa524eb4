/*
 * Builds the prompts of the program's windows as real message boxes. StandInFront makes each box
 * an application-modal child of the owner's window, and keeps it above every window only while
 * some shown window of the program is kept on top. Over rebuilds message-box prompts for another
 * owner. Prompts a test filled in carry no messageBoxes_ mark, so Over returns them unchanged.
 */
#include "windows/common/window_prompts.h"

#include <QApplication>
#include <QMessageBox>

namespace jl {

bool AnyWindowOnTop() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    }
    return false;
}

void StandInFront(QWidget* dialog, QWidget* owner) {
    QWidget* window = owner ? owner->window() : nullptr;
    // setParent replaces a widget's window flags, so the dialog's own flags are passed back in; a
    // box already in place is left alone.
    if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags());
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, AnyWindowOnTop());
    dialog->setWindowModality(Qt::ApplicationModal);
}

namespace {

QMessageBox::StandardButton ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons);
    StandInFront(&box, owner);
    box.exec();
    // Any answer but Yes makes ask false, including No, Cancel and a box closed without a click.
    return box.standardButton(box.clickedButton());
}

}  // namespace

WindowPrompts WindowPrompts::MessageBoxes(QWidget* owner) {
    WindowPrompts prompts;
    prompts.messageBoxes_ = true;
    prompts.ask = [owner](const QString& title, const QString& text) {
        return ShowBox(owner, QMessageBox::Question, title, text,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes;
    };
    prompts.error = [owner](const QString& title, const QString& text) {
        ShowBox(owner, QMessageBox::Critical, title, text, QMessageBox::Ok);
    };
    return prompts;
}

WindowPrompts WindowPrompts::Over(QWidget* window) const { return messageBoxes_ ? MessageBoxes(window) : *this; }

}  // namespace jl
