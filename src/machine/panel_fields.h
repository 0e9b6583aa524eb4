// The display panel's fields and flags as the handlers set them: the left
// word, the annunciators and the four fields as last shown. Composing the
// panel from them is the display's work.
#pragma once

#include <string>

#include "machine/display_characters.h"

namespace jl {

enum Annunciator : int {
    kAnnStored = 0, kAnnWarning = 1, kAnnKilogram = 2, kAnnPoundL = 3, kAnnPoundB = 4, kAnnTon = 5,
    kAnnPer = 6, kAnnCubic = 7, kAnnSquare = 8, kAnnFeet = 9, kAnnYard = 10, kAnnKilo = 11,
    kAnnCenti = 12, kAnnMetre = 13, kAnnMilli = 14, kAnnInch = 16,
    kAnnEighthDigit = 17, kAnnDegree = 18, kAnnTestPattern = 19, kAnnExtended = 20, kAnnMoney = 21,
    kAnnReduceFraction = 22,
};

enum FieldIndex : int { kLeftField = 0, kMainField = 1, kFractionField = 2, kAnnunciatorField = 3 };

// The left word of a result; the key's value counts as a result.
void SetLeftWord(const std::string& word);
// Every annunciator off, the warning sign off and a blank left word.
void ClearAnnunciators();

// The fields as last shown, with the user's decimal separator.
const std::string& DisplayField(int index);

}  // namespace jl
