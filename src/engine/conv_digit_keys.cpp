#include "engine/conv_digit_keys.h"

#include "display/panel.h"
#include "engine/power.h"
#include "machine/calc_error.h"
#include "machine/registers.h"
#include "machine/state.h"
#include "numbers/arithmetic.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "numbers/formatting.h"
#include "numbers/unit_keys.h"
#include "numbers/units.h"
#include "trade/materials.h"

namespace jl {

namespace {

// The unit named by Conv and a digit, or 0.
int16_t SecondUnitOfDigit(int digit) {
    switch (digit) {
        case 1: return kKilogram;
        case 2: return kAcre;
        case 3: return kMetricTon;
        case 4: return kPound;
        case 6: return kTon;
        case 7: return kCentimetre;
        case 8: return kBoardFeet;
        case 9: return kMillimetre;
        default: return 0;
    }
}

bool IsLength(const DimValue& v) { return v.iUnit <= kLastLengthUnit && v.iUnit != 0 && v.iDim == 1; }

// Conv and a digit name a fraction accuracy for a length, a cleared entry or
// a calculator with nothing calculated yet.
bool DigitNamesAccuracy(int digit) {
    if (AccuracyIndexForDigit(digit) < 0) return false;
    if (gEntry.afterClear) return true;
    if (gEntry.gbEntryActive) {
        const EntryRecord& e = gEntry.gtEntry;
        return e.iEntryUnit != 0 && e.iEntryUnit <= kLastLengthUnit && e.iEntryDim <= 1;
    }
    return IsLength(DisplayValue()) || gChain.giChainIndex == -1;
}

void AccuracyByDigit(int digit) {
    ClearModifiers(kModConv);
    SetAccuracyByDigit(digit);
    if (!gEntry.afterClear) return;
    // Right after a clear the accuracy shows at once with its word, then an
    // empty entry starts; the shown value itself is left as it was.
    const DimValue shown = DisplayValue();
    DisplayValue() = DimValue{1.0 / AccuracyDenominator(), 1, kInchFraction, 0, shown.iOperator, false};
    gPanel.gsLeftWord = "FRAC";
    gPanel.gabAnnunciator[kAnnReduceFraction] = true;
    RefreshDisplay();
    DisplayPause();
    DisplayValue() = shown;
    ResetEntry();
    gEntry.gbEntryActive = true;
}

// Conv 8 while a number is keyed: board feet, or an area x thickness
// finished as board feet.
void BoardFeetDuringEntry() {
    ClearModifiers(kModConv);
    if (!(gChain.giLastOperator == kOpMultiply && CurrentOperator() == kOpMultiply)) {
        gEntry.gtEntry.iEntryUnit = kBoardFeet;
        gEntry.gtEntry.iEntryDim = 0;
        gEntry.gtEntry.bFeetMark = false;
        gEntry.gtEntry.bInchMark = false;
        return;
    }
    EntryToValue();   // X: the thickness keyed, taken as feet
    DimValue& thickness = X();
    if (IsPlain(thickness)) {
        thickness.iUnit = kFeet;
        thickness.iDim = 1;
        thickness.dValue *= 12.0;
    }
    StoreX(kY);
    LoadX(DisplayRegister());
    DimValue& area = X();
    if (IsPlain(area)) {
        area.iUnit = kInch;
        area.iDim = 2;
    }
    if (DimensionClass(area) != kAreaClass) RaiseCalcError(kMsgForm);
    KeyOperate(kOpMultiply);
    ConvertUnit(kX, kBoardFeet);
    X().iOperator = 5;
    StoreX(DisplayRegister());
    ResetEntry();
    gChain.giLastOperator = -1;
    SetModifiers(kModFresh);
}

}  // namespace

void ConvDigitKey(int digit) {
    if (DigitNamesAccuracy(digit)) {
        AccuracyByDigit(digit);
        return;
    }
    if (digit == 0) {
        const bool showsZero = !gEntry.gbEntryActive && DisplayValue().dValue == 0.0;
        const bool afterResult = CurrentOperator() == 5 && !gEntry.gbEntryActive;
        // Weight per volume on an empty display only: with the density shown,
        // Conv 0 is its cost (the 0 pressed again goes on with the units).
        if (showsZero && gKey.giKeyRepeat == 0 && !afterResult) {
            KeyWeightVolume();
            return;
        }
        ClearModifiers(kModConv);
        CostKey();
        return;
    }
    const int16_t unit = SecondUnitOfDigit(digit);
    if (unit == 0) {
        KeyStuds();
        return;
    }
    if (unit == kBoardFeet && gEntry.gbEntryActive) {
        BoardFeetDuringEntry();
        return;
    }
    // The number being keyed takes the unit as it takes Feet or Meter: 500
    // Conv 4 is 500 pounds, not the pending calculation converted to pounds.
    ClearModifiers(kModConv);
    if (EntryUnit(unit)) return;
    UnitKey(unit);
}

}  // namespace jl
