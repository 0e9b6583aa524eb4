// Sin, Cos and Tan of the trig model and their inverses after Conv.
#pragma once

#include <cstdint>

#include "machine/keys.h"

namespace jl {

// Sin, Cos or Tan (keys 42 to 44); with Conv pending, the inverse.
void KeyTrig(KeyIndex key);

}  // namespace jl
