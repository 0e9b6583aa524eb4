// Recording into the calculator's own review tape: the ring of the last 32
// values of chained arithmetic with their operators. Showing and stepping
// through it is the engine's.
#pragma once

#include <cstdint>

#include "machine/state.h"

namespace jl {

// Added to an operator recorded by a percent step.
constexpr int16_t kPercentMark = 32;

// The slot of the ring a position names (positions wrap around).
ReviewEntry& ReviewSlot(int16_t slot);
// How many values the ring holds, at most 32.
int16_t ReviewHeld();
void ReviewRecord(int r, int16_t op);
// An empty ring, out of review; the shown value stays.
void ReviewClear();
// The one-operand functions put their result into the slot of their operand.
void ReviewWrite(int16_t slot, int r);
int16_t ReviewWritePosition();

}  // namespace jl
