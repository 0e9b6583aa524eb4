// The key table of every model index: captions, second labels, unit flags.
#pragma once

#include "machine/state.h"

namespace jl {

void BuildKeyTable();
// Puts the current model's captions on the keys; hides keys 42 to 45.
void ApplyKeyTable();
const KeyEntry& KeyRow(KeyIndex key);

}  // namespace jl
