// Fixed texts of the display: message words, annunciator words and the
// words of the error codes.
#pragma once

#include <array>
#include <string>

namespace jl {

extern const std::array<const char*, 18> gasMessageWord;       // codes 128..145
extern const std::array<const char*, 17> gasAnnunciatorWord;   // flags 0..16

// Left word of an error code below 128; four blanks when it has none.
const char* ErrorLeftWord(int code);

}  // namespace jl
