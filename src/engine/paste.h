// Pasted values: text replayed as the key presses that would type it.
#pragma once

#include <string>

namespace jl {

// Replays Latin-1 text such as 12.5, 5-3 1/2, 3/4 or 1.5^ -12 as key presses,
// without tape rows. Any text is accepted; other characters are skipped.
void PasteValue(const std::string& text);

}  // namespace jl
