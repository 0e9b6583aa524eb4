// The unit keys on a finished value and Deg<>DMS.
#pragma once

#include <cstdint>

namespace jl {

// Phase of a key whose operation the point key repeats right after it.
constexpr int16_t kPhaseDegDms = 62;

void UnitKey(int16_t unit);
void DegDmsKey();

}  // namespace jl
