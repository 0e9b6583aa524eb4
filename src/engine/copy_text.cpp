/*
 * Turns the value a shell shows into the text Paste reads back. It trims the main digits and
 * applies the left word's minus mark. It then rewrites exponent minus signs, adds an exponent mark
 * when the fraction field holds an exponent, and appends the fraction field with its blanks
 * dropped.
 */
#include "engine/calculator.h"

#include <algorithm>

#include "machine/display_characters.h"

namespace jl::calculator {

namespace {

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsDegreeMark(char c) { return c == kDegreeSign || c == '\xB0'; }

}  // namespace

std::string CopyText(const ShownValue& shown) {
    // The digits without the blanks that align them on the display.
    std::string t = Trim(shown.main);
    const std::string left = Trim(shown.leftWord);
    // A left word ending in '_' is the display's minus, so "-" goes in front.
    if (!left.empty() && left.back() == '_') t = "-" + t;   // the display's minus mark
    if (!t.empty()) {
        std::string marked;
        for (char c : t) {
            // The display's exponent-minus character becomes "^ -"; for example, "1.5" then
            // exponent-minus "12" gives "1.5^ -12".
            if (c == kExponentMinus) {
                marked += "^ -";
            } else {
                marked += c;
            }
        }
        t = marked;
    }
    const std::string& f0 = shown.fraction;
    const bool fractionBlank = Trim(f0).empty();
    const bool angle = std::any_of(f0.begin(), f0.end(), IsDegreeMark);
    const bool decimalMantissa = t.find(shown.separator) != std::string::npos && !t.empty() && t.back() != shown.separator;
    // "^ " is added only if no '^' is present yet. This happens during exponent entry, or when the
    // fraction field holds something other than a degree mark or a slash and the main digits
    // contain the separator but do not end with it.
    if (t.find('^') == std::string::npos &&
        (shown.exponentEntry || (!fractionBlank && !angle && f0.find('/') == std::string::npos && decimalMantissa))) {
        t += "^ ";
    }
    // The fraction field with its double slash as one and no blanks.
    std::string f;
    // Blanks are dropped and the second of two adjacent slashes is skipped, so main "12" with
    // fraction " 3//4" gives "12 3/4".
    for (char c : f0) {
        if (c == ' ' || (c == '/' && !f.empty() && f.back() == '/')) continue;
        f += c;
    }
    return t + " " + f;
}

}  // namespace jl::calculator
