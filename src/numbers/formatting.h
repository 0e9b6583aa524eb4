// Turning magnitudes into the texts of the main and fraction fields.
// Texts are composed with "." as the decimal separator; the panel puts the
// user's separator in when it shows them.
#pragma once

#include <string>

#include "machine/dim_value.h"

namespace jl {

// The denominator of accuracy index 0..5: 2, 4, 8, 16, 32, 64.
int DenominatorAt(int index);
int DisplayedDenominator();
// The denominator of the fraction accuracy, whatever the 1/64 display.
int AccuracyDenominator();
// A length that shows as feet-inch or inch fraction rather than decimal.
bool ShowsAsFraction(const DimValue& v);
// Feet-inch or inch-fraction whole part of the work register; empty (and the
// unit switched to decimal feet) when too large.
std::string FormatFeetInch();
// Magnitude v in at most n digit positions, decimals from pattern:
// "######" up to six without trailing zeros, "000" or "00" fixed.
std::string FormatDecimal(double v, int n, const std::string& pattern);
// Mantissa of the work register with its mark; the exponent goes to the
// panel's extra digits.
std::string FormatExponent();
std::string FormatDms();

void SetAccuracyByDigit(int digit);
void ShowAccuracy();
// The accuracy index a digit names, or -1.
int AccuracyIndexForDigit(int digit);

// Numeric reading of a display text: stops at the first character that
// cannot continue a number.
double ReadNumber(const std::string& text);

// The user's decimal separator, from the platform ("." without one).
char UserDecimalSeparator();
// A number composed with "." as it is shown, with the user's separator.
std::string WithUserSeparator(std::string text);

}  // namespace jl
