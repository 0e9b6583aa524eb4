// The four-field display panel: composition after every key, message words,
// annunciators and the panel reading that the tape and Copy take.
#pragma once

#include <string>

namespace jl {

// Single-byte display characters.
constexpr char kExponentMinus = '\xAF';   // raised minus of a negative exponent
constexpr char kDegreeSign = '\xBA';

enum Annunciator : int {
    kAnnStored = 0, kAnnWarning = 1, kAnnKilogram = 2, kAnnPoundL = 3, kAnnPoundB = 4, kAnnTon = 5,
    kAnnPer = 6, kAnnCubic = 7, kAnnSquare = 8, kAnnFeet = 9, kAnnYard = 10, kAnnKilo = 11,
    kAnnCenti = 12, kAnnMetre = 13, kAnnMilli = 14, kAnnInch = 16,
    kAnnEighthDigit = 17, kAnnDegree = 18, kAnnTestPattern = 19, kAnnExtended = 20, kAnnMoney = 21,
    kAnnReduceFraction = 22,
};

enum FieldIndex : int { kLeftField = 0, kMainField = 1, kFractionField = 2, kAnnunciatorField = 3 };

void RefreshDisplay();
std::string ComposeMainField();
std::string ComposeMessage();
void SetLeftWord(const std::string& word);
void ClearAnnunciators();
// Numeric reading of a display text: stops at the first character that
// cannot continue a number.
double ReadNumber(const std::string& text);

// The fields as last shown, with the user's decimal separator.
const std::string& DisplayField(int index);

}  // namespace jl
