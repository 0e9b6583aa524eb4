// The second functions of the digit keys: Conv followed by a digit.
#pragma once

namespace jl {

// A fraction accuracy, a unit for the value, board feet, the cost, the weight
// per volume or the studs, as the digit and the display call for.
void ConvDigitKey(int digit);

}  // namespace jl
