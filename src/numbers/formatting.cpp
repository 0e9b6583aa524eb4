/*
 * Turns magnitudes into display texts: the whole part of feet-inch or inch-fraction lengths,
 * decimals limited to n positions by a pattern, an exponent mantissa, and degrees.minutes.seconds;
 * it also reads display text back into a number and picks the fraction denominator from the
 * preferences. Decimal texts come from DigitsOf, which cuts the double to 15 significant digits
 * through printf, and RoundHalfUp, which then rounds that digit string half up, so the binary tail
 * of the value cannot change a displayed digit. Several formatters also write results into gPanel:
 * the fraction remainder, the exponent digits, and in one case a new unit for X. An empty return
 * means the value does not fit.
 */
#include "numbers/formatting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

#include "machine/panel_fields.h"
#include "machine/platform.h"
#include "machine/state.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl {

namespace {

// Indexed by the accuracy index; DenominatorAt falls back to index 3 (16) for any index outside
// 0..5.
constexpr int kDenominators[6] = {2, 4, 8, 16, 32, 64};

// The decimal digits of a magnitude rounded to 15 significant digits: what
// the value reads as, without its binary tail.
struct SignificantDigits {
    std::string digits;   // 15 digits
    int pointPos = 0;     // digits before the point (may be 0 or negative)
};

// Callers pass magnitudes: a leading '-' would shift every fixed index below. Zero gives
// "0.00000000000000e+00", which means digits of all zeros and pointPos 1.
SignificantDigits DigitsOf(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", v);
    // buffer: d.dddddddddddddde[+-]xx
    SignificantDigits d;
    d.digits.reserve(15);
    d.digits += buffer[0];
    d.digits.append(buffer + 2, 14);
    // buffer+17 points at the exponent's sign, which atoi reads. For 1234.5 the text is
    // "1.23450000000000e+03", so the digits are "123450000000000" and pointPos is 4.
    d.pointPos = std::atoi(buffer + 17) + 1;
    return d;
}

// The digits rounded to `decimals` places with halves going up, always
// with the point.
std::string RoundHalfUp(const SignificantDigits& d, int decimals) {
    std::string digits = d.digits;
    int pointPos = d.pointPos;
    if (pointPos <= 0) {
        // Leading zeros make index keep count from the first decimal place. For 0.012345 (pointPos
        // -1) the digits become "0123450000000000" with pointPos 0.
        digits.insert(0, static_cast<size_t>(-pointPos), '0');
        pointPos = 0;
    }
    const int keep = pointPos + decimals;
    // When more places are kept than there are digits, zeros pad the string and there is no digit
    // left to round on.
    if (static_cast<int>(digits.size()) < keep) digits.append(static_cast<size_t>(keep - digits.size()), '0');
    // Only the first dropped digit decides, half up on the decimal digits: 2.345 to 2 places gives
    // 2.35.
    const bool roundUp = static_cast<int>(digits.size()) > keep && digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char& digit = digits[static_cast<size_t>(i)];
            if (digit == '9') {
                digit = '0';
            } else {
                ++digit;
                break;
            }
        }
        // The carry ran through every digit. 9.996 to 2 places turns "999" into "000"; the added
        // '1' gives "1000" with pointPos 2, so the result is "10.00".
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    std::string integer = digits.substr(0, static_cast<size_t>(pointPos));
    const size_t firstNonZero = integer.find_first_not_of('0');
    // An integer part that is empty or all zeros reads "0", so 0.012345 to 3 places gives "0.012".
    // The point is always present, even with no decimals: "3.".
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    return integer + "." + digits.substr(static_cast<size_t>(pointPos));
}

// Digits of the whole part as the value stands, before any rounding.
int IntegerDigits(const SignificantDigits& d) { return std::max(1, d.pointPos); }

// A whole number with a "###0"-style pattern: no leading zeros, at least one digit.
std::string WholeText(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

int DenominatorAt(int index) { return kDenominators[index >= 0 && index <= 5 ? index : 3]; }

int AccuracyDenominator() { return DenominatorAt(gPrefs.gixDenominatorAccuracy); }

// Only dimension 1 qualifies. Feet-inch and inch fraction always show as fractions; plain Feet and
// Inch do so only while the panel's decimal flag is off.
bool ShowsAsFraction(const DimValue& v) {
    if (v.iDim != 1) return false;
    if (v.iUnit == kFeetInch || v.iUnit == kInchFraction) return true;
    return (v.iUnit == kInch || v.iUnit == kFeet) && !gPanel.gbDecimalFeetInch;
}

// The 1/64 preference overrides the accuracy setting.
int DisplayedDenominator() { return gPrefs.gbSixtyFourths ? 64 : AccuracyDenominator(); }

std::string FormatFeetInch() {
    DimValue& x = X();
    const double m = std::fabs(x.dValue);
    const int den = DisplayedDenominator();
    // Half a display step. Adding it before floor rounds to the nearest fraction.
    const double h = 1.0 / (2.0 * den);
    if (IsFeetUnit(x.iUnit)) {
        const double m1 = m + h;
        // Feet units are held in inches here. At 120000 inches, or while the eighth-digit
        // annunciator is on, X is switched to decimal feet and the empty text tells the caller to
        // format it that way.
        if (m1 + 0.0000000005 >= 120000.0 || gPanel.gabAnnunciator[kAnnEighthDigit]) {
            x.iUnit = kDecimalFeet;
            return "";
        }
        // With den 16, m 30.99 gives m1 31.02125: 2 feet, 7 whole inches and a remainder of
        // 0.02125 for the fraction field. The text is "2- 7".
        const double feet = std::floor(m1 / 12.0);
        const double inches = m1 - 12.0 * feet;
        double whole = std::floor(inches);
        gPanel.gdFractionRemainder = inches - whole;
        if (whole >= 12.0) whole = 0.0;
        const int w = static_cast<int>(whole);
        std::string text = WholeText(feet) + "-";
        // Inches below 10 get a leading blank, so the inch part always takes two positions.
        text += w > 9 ? std::to_string(w) : " " + std::to_string(w);
        return text;
    }
    // Inch fraction: 2.97 with den 16 gives floor(48.02)/16 = 3, so the text is "3" with remainder
    // 0.
    const double rounded = std::floor((m + h) * den) / den;
    const double whole = std::floor(rounded);
    gPanel.gdFractionRemainder = rounded - whole;
    return WholeText(whole);
}

std::string FormatDecimal(double v, int n, const std::string& pattern) {
    v = std::fabs(v);
    if (v > 0.0 && v < 0.000001 && gPrefs.gbIsExponentEnabled && !gPanel.gabAnnunciator[kAnnEighthDigit]) {
        return "0.";
    }
    const SignificantDigits digits = DigitsOf(v);
    const int k = IntegerDigits(digits);
    // The whole part alone needs more than n positions.
    if (k > n) return "";
    // Decimals take whatever positions are left, but no more than the pattern allows.
    int r = std::min(n - k, static_cast<int>(pattern.size()));
    std::string text = RoundHalfUp(digits, r);
    // Rounding may carry into a further integer digit; give up a decimal for it.
    while (static_cast<int>(text.find('.')) + r > n && r > 0) {
        --r;
        text = RoundHalfUp(digits, r);
    }
    // A carry with no decimals left can still overflow: 9999.6 with n 4 gives "10000.", so the
    // result is empty.
    if (static_cast<int>(text.find('.')) > n) return "";
    // Optional decimals ("#") lose their trailing zeros.
    const size_t point = text.find('.');
    size_t last = text.size();
    // Walks back from the last decimal and stops at the first fixed '0' place or non-zero digit.
    // The point stays even when every decimal is dropped.
    for (int i = r - 1; i >= 0; --i) {
        if (pattern[static_cast<size_t>(i)] != '#' || text[point + 1 + static_cast<size_t>(i)] != '0') break;
        last = point + 1 + static_cast<size_t>(i);
    }
    text.resize(last);
    return text;
}

std::string FormatExponent() {
    const double v = std::fabs(X().dValue);
    char buffer[64];
    // 0.000000123 gives "1.23000E-07": mantissa "1.23000", exponent digits "07", and the minus
    // mark is appended.
    std::snprintf(buffer, sizeof buffer, "%.5E", v);
    std::string text(buffer);
    const size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const bool negative = text[e + 1] == '-';
    const int exponent = std::atoi(text.c_str() + e + 2);
    // Exponents below -53 show as a bare "0." with no extra digits.
    if (negative && exponent > 53) {
        gPanel.gbExtendedDigits = false;
        return "0.";
    }
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", exponent);
    gPanel.gsExtraDigits = digits;
    return mantissa + (negative ? std::string(1, kExponentMinus) : std::string(" "));
}

std::string FormatDms() {
    const double v = std::fabs(X().dValue);
    // Half a second is 1/7200 of a degree. Values that reach 1000 degrees with it do not fit
    // unless the eighth digit is on.
    if (!gPanel.gabAnnunciator[kAnnEighthDigit] && v + 1.0 / 7200.0 >= 1000.0) return "";
    // The small tolerances let values like 29.9999999999 read as whole units. 12.5125 gives 30.75
    // minutes and 45 seconds, which is "12.30.45".
    const double deg = std::floor(v + 0.0000000005);
    const double r = (v - deg) * 60.0 + 0.0000000005;
    const double min = std::floor(r);
    const double s = (r - min) * 60.0;
    const double sec = std::floor(s + 0.000005);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f.%02d.%02d", deg, static_cast<int>(min), static_cast<int>(sec));
    return buffer;
}

// The digit is the first digit of the denominator: 1 names 16, 3 names 32, 6 names 64.
int AccuracyIndexForDigit(int digit) {
    switch (digit) {
        case 2: return 0;
        case 4: return 1;
        case 8: return 2;
        case 1: return 3;
        case 3: return 4;
        case 6: return 5;
        default: return -1;
    }
}

void SetAccuracyByDigit(int digit) {
    const int index = AccuracyIndexForDigit(digit);
    // Any other digit leaves the accuracy unchanged.
    if (index >= 0) gPrefs.gixDenominatorAccuracy = static_cast<int16_t>(index);
}

void ShowAccuracy() {
    SetLeftWord(gPrefs.gbFixedFraction ? "CN5T" : "STD ");
    // X becomes one accuracy step in inch fraction, for example 1/16 at index 3.
    X() = DimValue{1.0 / AccuracyDenominator(), 1, kInchFraction, 0, -1, false};
    gPanel.gabAnnunciator[kAnnReduceFraction] = true;
}

double ReadNumber(const std::string& text) {
    // Leading blanks are skipped; the reading stops at the first character
    // that cannot continue a number.
    size_t i = text.find_first_not_of(' ');
    // A blank or all-blank text reads as 0.
    if (i == std::string::npos) return 0.0;
    std::string number;
    if (text[i] == '-' || text[i] == '+') number += text[i++];
    bool point = false;
    // Only one point is taken and no exponent is read: "12.5.3" reads 12.5, and " -3 ft" reads -3.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    return std::atof(number.c_str());
}

char UserDecimalSeparator() { return gPlatform ? gPlatform->DecimalSeparator() : '.'; }

std::string WithUserSeparator(std::string text) {
    const char separator = UserDecimalSeparator();
    for (char& c : text) {
        // Every '.' is replaced. The text is taken by value and returned.
        if (c == '.') c = separator;
    }
    return text;
}

}  // namespace jl
