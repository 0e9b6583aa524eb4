// The calculator's preference mode: Conv Store enters it, Store steps through
// the twelve preferences, + and - change the one shown.
#pragma once

namespace jl {

// Conv Store, or Store while the mode is on: enter at the first step or
// advance to the next.
void PrefMode();
// + (direction 1) or - (direction -1) while the mode is on.
void PrefAdjust(int direction);

}  // namespace jl
