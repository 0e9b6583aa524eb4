// Store and Rcl with the digit keys on the stored trade values.
#pragma once

#include <string>

namespace jl {

// Stores an entered value into register r, or recalls it, with the word.
void KeyStoredValue(int r, const std::string& word);
// Store or Rcl followed by digit 5 to 9, or 6 on the standard model only.
void StoredValueDigit(int digit);

}  // namespace jl
