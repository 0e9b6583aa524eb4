// The unit keys on a finished value, Deg<>DMS and the second functions of
// the digit keys.
#pragma once

#include <cstdint>

namespace jl {

// Phase of a key whose operation the point key repeats right after it.
constexpr int16_t kPhaseDegDms = 62;

void UnitKey(int16_t unit);
void DegDmsKey();
// Conv followed by a digit.
void ConvDigitKey(int digit);

}  // namespace jl
