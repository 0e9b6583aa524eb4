// Hip and valley rafters, jack rafters and the rake wall, on the triangle of
// Pitch, Rise, Run and Diag.
#pragma once

namespace jl {

// Hip/V: a keyed value is the irregular pitch; then the hip or valley
// length, its plumb, level and cheek cuts and the irregular pitch.
void KeyHipValley();
// Conv Hip/V, Rcl Hip/V, Store Hip/V: the irregular pitch.
void KeyIrregularPitch();
// Jack and Conv Jack: the jack rafters of either side of a corner.
void KeyJack();
// Conv Rise: the studs of a rake wall.
void KeyRakeWall();

}  // namespace jl
