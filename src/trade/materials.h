// Areas and volumes of rooms, and the materials functions: blocks,
// footings, drywall, studs, roofing and weight per volume.
#pragma once

namespace jl {

// Length, Width and Height with their cycles; after Conv, Block, Footing
// and Drywall.
void KeyLength();
void KeyWidth();
void KeyHeight();

// Plain room dimensions are taken in the room unit; without one, in the
// height's unit when the height counts.
void ApplyRoomUnit(bool height);

// Conv Length, Store 4, Rcl 4 (standard model only).
void KeyBlock();
void KeyFooting();
void KeyDrywall();
// Conv 5.
void KeyStuds();
// Conv Diag.
void KeyRoof();
// Conv 0 on an empty display, its repeats, Store 0, Rcl 0.
void KeyWeightVolume();
// A digit pressed again in a run of presses begun with Conv goes on with the
// second function: 0 after the weight per volume, 5 after the studs. True
// when it did.
bool ContinueConvDigitRun(int digit);

}  // namespace jl
