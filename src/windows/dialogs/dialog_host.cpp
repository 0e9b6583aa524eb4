#include "windows/dialogs/dialog_host.h"

#include <QWidget>

namespace jl {

void SetTopmost(QWidget* window, bool onTop) {
    if (!window || !window->isWindow()) return;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool shown = window->isVisible();
    // Changing the flag hides a shown window; it is shown again where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) window->show();
}

void ReapplyAlwaysOnTop(const DialogHost& host) {
    if (host.alwaysOnTop && host.alwaysOnTop()) SetTopmost(host.calculator, true);
}

}  // namespace jl
