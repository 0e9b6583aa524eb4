// Sin, Cos and Tan of the trig model and their inverses after Conv.
#pragma once

#include <cstdint>

#include "engine/keys.h"

namespace jl {

// The arithmetic core's operations 18 to 23 on X: sin, cos, tan, then
// arcsin, arccos, arctan. X must be a plain number or an angle.
void TrigOperation(int16_t op);

// Sin, Cos or Tan (keys 42 to 44); with Conv pending, the inverse.
void KeyTrig(KeyIndex key);

}  // namespace jl
