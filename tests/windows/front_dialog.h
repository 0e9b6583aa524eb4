// The modal dialog a command brings up, as the user would find it: whose
// window it belongs to and whether it is kept above other windows. The
// dialog is then dismissed (Cancel, or OK when that is its only button).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace jl::testing {

struct FrontDialog {
    bool shown = false;
    const char* className = "";
    QWidget* ownerWindow = nullptr;   // the window it stands in front of
    bool onTop = false;                // kept above all other windows
    bool modal = false;
};

inline FrontDialog DialogOf(const std::function<void()>& command) {
    FrontDialog front;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        front.shown = true;
        front.className = dialog->metaObject()->className();
        front.ownerWindow = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        front.onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        front.modal = dialog->isModal();
        dialog->reject();
    });
    poll.start();
    command();
    return front;
}

}  // namespace jl::testing
