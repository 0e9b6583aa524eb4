// The calculator's own review tape: the last 32 values of chained arithmetic,
// shown with Conv = and stepped with minus and plus.
#pragma once

#include <cstdint>

namespace jl {

void ReviewRecord(int r, int16_t op);
void ReviewShow();
void ReviewStep(int direction);
void ReviewClear();
// Conv =: enters review mode at the newest entry.
void ReviewEnter();
// Leaves review mode showing the newest entry.
void ReviewLeave();
int16_t ReviewHeld();
// The one-operand functions put their result into the slot of their operand.
void ReviewWrite(int16_t slot, int r);
int16_t ReviewWritePosition();

}  // namespace jl
