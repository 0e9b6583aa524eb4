/*
 * Thin wrappers over KeepOnTop for the dialogs and the calculator window.
 */
#include "windows/dialogs/dialog_host.h"

#include <QWidget>

#include "windows/common/window_stacking.h"

namespace jl {

void SetTopmost(QWidget* window, bool onTop) { KeepOnTop(window, onTop); }

void ReapplyAlwaysOnTop(const DialogHost& host) {
    // An unset alwaysOnTop counts as unchecked.
    if (host.alwaysOnTop && host.alwaysOnTop()) SetTopmost(host.calculator, true);
}

}  // namespace jl
