// Keeping a window above all others, changed in place: the window keeps its
// native window, its place and its frame. (Changing the widget's window
// flags would hide it and build its native window anew, and the window
// manager would place the new one where it sees fit.)
#pragma once

class QWidget;

namespace jl {

// Keeps `window` above all other windows, or lets it go back among them. The
// widget's flags say which (Qt::WindowStaysOnTopHint); a shown window is
// told so through its native window, and on X11 the window manager is asked
// for the "above" state.
void KeepOnTop(QWidget* window, bool onTop);

}  // namespace jl
