/*
 * Turns a number as written on the tape into its text at the tape's decimal places. TapeNumber
 * passes error texts and Float settings through unchanged. Otherwise, a decimal or degree reading
 * that matches the display is first replaced by the display's full-precision magnitude
 * (FromDisplay). An exponent form is then written out as a plain decimal (PlainDecimal), and Round
 * cuts the decimals to gTape.places.
 */
#include "tape/tape_number.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "machine/state.h"
#include "machine/platform.h"
#include "tape/tape.h"

namespace jl {

namespace {

constexpr char kOrdinalDegree = '\xBA';   // the display's degree sign
constexpr char kDegree = '\xB0';

char Separator() { return gPlatform ? gPlatform->DecimalSeparator() : '.'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Any text holding ERROR in any case is left untouched by TapeNumber.
bool ContainsError(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("ERROR") != std::string::npos;
}

// A string of digits plus one: "129" -> "130", "99" -> "100", "" -> "1".
std::string Increment(std::string digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// Mantissa and exponent ("1.5E-05") written out as a plain decimal; nothing
// when the exponent is not a whole number.
std::optional<std::string> PlainDecimal(const std::string& text, char sep) {
    // Callers pass only text that holds an E or e.
    const size_t e = text.find_first_of("Ee");
    char* end = nullptr;
    const std::string exponentText = text.substr(e + 1);
    const long exponent = std::strtol(exponentText.c_str(), &end, 10);
    // Exponents beyond 400 are refused, which keeps the zero padding bounded.
    if (exponentText.empty() || *end != '\0' || std::labs(exponent) > 400) return std::nullopt;
    std::string mantissa = text.substr(0, e);
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    size_t point = mantissa.find(sep);
    if (point == std::string::npos) point = mantissa.size();
    std::string digits = mantissa;
    if (point < digits.size()) digits.erase(point, 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    // Example: "1.5E-05" has point 1 and digits "15", so at is -4; four zeros go in front and the
    // result is ".000015". "1.5E3" pads to "1500" and gives "1500.".
    long at = static_cast<long>(point) + exponent;
    if (at <= 0) {
        digits.insert(0, static_cast<size_t>(-at), '0');
        at = 0;
    } else if (at > static_cast<long>(digits.size())) {
        digits.append(static_cast<size_t>(at) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, static_cast<size_t>(at));
    std::string decimals = digits.substr(static_cast<size_t>(at));
    return sign + whole + sep + decimals;
}

// The number of a text: sign, digits and separator up to the first other
// character; the count of its decimals in `decimals`.
std::optional<double> LeadingNumber(const std::string& text, char sep, int& decimals) {
    std::string number;
    size_t i = 0;
    while (i < text.size() && (text[i] == '-' || text[i] == ' ')) ++i;
    bool point = false;
    decimals = 0;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            number += text[i];
            if (point) ++decimals;
        } else if (text[i] == sep && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    if (number.empty() || number == ".") return std::nullopt;
    return std::atof(number.c_str());
}

// The display's decimal at full precision when `text` is that decimal as
// shown (a row about another value keeps its own number).
std::optional<std::string> FromDisplay(const std::string& text, char sep) {
    // Only a settled decimal on the display is used; during entry the row keeps its own text.
    if (gEntry.gbEntryActive || !gPanel.gbShownAsDecimal) return std::nullopt;
    int decimals = 0;
    const auto shown = LeadingNumber(text, sep, decimals);
    if (!shown) return std::nullopt;
    const double magnitude = gPanel.gdShownMagnitude;
    const double step = std::pow(10.0, -decimals);
    // The shown number must lie within half a unit of its last place, plus a small relative
    // margin. Shown "3.33" against a magnitude of 10/3 differs by about 0.0033, under 0.005, so
    // the row takes "3.33333333333333".
    if (std::fabs(magnitude - *shown) > step / 2.0 + 1e-9 * std::max(1.0, magnitude)) return std::nullopt;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", magnitude);
    std::string full(buffer);
    std::replace(full.begin(), full.end(), '.', sep);
    if (full.find_first_of("Ee") != std::string::npos) {
        auto plain = PlainDecimal(full, sep);
        if (!plain) return std::nullopt;
        full = *plain;
    }
    // A whole magnitude gets a trailing separator so the text still reads as a decimal.
    if (full.find(sep) == std::string::npos) full += sep;
    // The magnitude has no sign or degree sign, so the shown text's sign and degree sign are put
    // back.
    std::string rebuilt = text.find_first_not_of(' ') != std::string::npos && text[text.find_first_not_of(' ')] == '-'
                              ? "-" + full
                              : full;
    const size_t degree = text.find_first_of(std::string{kOrdinalDegree, kDegree});
    if (degree != std::string::npos) rebuilt += " " + std::string(1, text[degree]);
    return rebuilt;
}

std::string Round(const std::string& text, char sep) {
    // Texts with ^ or more than one separator are not plain decimals and stay as they are.
    if (text.find('^') != std::string::npos) return text;
    if (std::count(text.begin(), text.end(), sep) > 1) return text;
    const size_t point = text.find(sep);
    std::string whole = text.substr(0, point);
    const std::string after = point == std::string::npos ? std::string("0") : text.substr(point + 1);
    std::string decimals, moved;
    // Non-digits after the separator, such as a unit or degree sign, are set aside and appended
    // after the rounded decimals.
    for (char c : after) (IsDigit(c) ? decimals : moved) += c;
    std::string sign;
    if (!whole.empty() && whole[0] == '-') {
        sign = "-";
        whole.erase(0, 1);
    }
    if (!std::all_of(whole.begin(), whole.end(), IsDigit)) return text;
    const size_t places = static_cast<size_t>(gTape.places);
    bool carry = false;
    std::string kept = decimals.substr(0, std::min(places, decimals.size()));
    // Rounds half up on the first dropped digit. At 2 places, "2.995" keeps "99", and the 5 makes
    // it "100". The overflow carries 1 into the whole part, giving "3." or, with trailing zeros,
    // "3.00".
    if (decimals.size() > places && decimals[places] >= '5') {
        kept = Increment(kept);
        if (kept.size() > places) {
            carry = true;
            kept.erase(0, 1);
        }
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    if (carry) whole = Increment(whole);
    if (gTape.trailingZeros) kept.append(places - kept.size(), '0');
    if (whole.empty()) whole = "0";
    std::string result = sign + whole + sep + kept + moved;
    for (size_t at = result.find(" ^"); at != std::string::npos; at = result.find(" ^")) result.erase(at, 1);
    return result;
}

}  // namespace

std::string TapeNumber(const std::string& text) {
    // Float, or places out of range, leaves the text as it is.
    if (ContainsError(text) || gTape.places >= kTapeFloat || gTape.places < 0) return text;
    const char sep = Separator();
    std::string number = text;
    const bool degree = number.find_first_of(std::string{kOrdinalDegree, kDegree}) != std::string::npos;
    const bool decimal = number.find(sep) != std::string::npos && number.find('^') == std::string::npos;
    if (degree || decimal) {
        if (auto full = FromDisplay(number, sep)) number = *full;
    }
    if (number.find_first_of("Ee") != std::string::npos) {
        auto plain = PlainDecimal(number, sep);
        if (!plain) return text;
        number = *plain;
    }
    return Round(number, sep);
}

}  // namespace jl
