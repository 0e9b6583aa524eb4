// The calculator's own review tape: the last 32 values of chained arithmetic,
// shown with Conv = and stepped with minus and plus.
#pragma once

#include <cstdint>

#include "numbers/review_record.h"

namespace jl {

void ReviewShow();
void ReviewStep(int direction);
// Conv =: enters review mode at the newest entry.
void ReviewEnter();
// Leaves review mode showing the newest entry.
void ReviewLeave();

}  // namespace jl
