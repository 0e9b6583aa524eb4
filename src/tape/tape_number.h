// Numbers on the tape: brought to the tape's decimal places.
#pragma once

#include <string>

namespace jl {

// The number text rounded to the tape's decimal places (halves away from
// zero), with trailing zeros when they are asked for, always ending its whole
// part with the decimal separator. When the text is the decimal on the display
// the display's full precision is rounded instead of the shown digits. Texts
// that are not a plain decimal (an error word, an exponent form) come back
// unchanged, and so does everything while the places are Float.
std::string TapeNumber(const std::string& text);

}  // namespace jl
