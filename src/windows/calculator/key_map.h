// The keyboard's key map: one character per calculator key, and what a typed
// character presses. Standard C++ only: the window and the faceplate tool
// (which measures each key's hot letter on its drawn legend for the
// hot-key marks, or prints the character beside a legend that lacks it) read it.
#pragma once

#include <vector>

#include "machine/keys.h"

namespace jl {

// The character of a pad key (0 to 41) in the key map; '?' when it has none.
char KeyMapChar(KeyIndex key);

// The keys a character typed on the calculator window presses, in order:
// capitals fold to small letters, Enter is "=", "K"/"k" and "?" press nothing,
// Backspace (8) presses the backspace key, and on the trig model the Length,
// Width and Height letters press nothing. A character mapped to several keys
// presses all of them.
std::vector<KeyIndex> KeysForTypedChar(int code, bool trigModel);

}  // namespace jl
