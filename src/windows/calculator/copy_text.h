// The text that Copy puts on the clipboard: the shown value in the form the
// paste reads back.
#pragma once

#include <string>

namespace jl {

struct ShownValue {
    std::string main;        // the main digits as the overlay shows them
    std::string leftWord;    // the left word field
    std::string fraction;    // the fraction field, six characters
    bool exponentEntry = false;   // an exponent is being keyed in
    char separator = '.';    // the user's decimal separator
};

// "12 3/4" for 12 with 3/4 (the main digits without their aligning blanks), "-5 " for a negative whole number, "1.5^ -12" for
// an exponent; an angle's degree mark is not an exponent. Latin-1 text.
std::string CopyText(const ShownValue& shown);

}  // namespace jl
