// The first- and second-function handlers of the standard and trig models:
// each key index goes to the operation of its Part.
#include "display/panel.h"
#include "engine/calc_error.h"
#include "engine/dispatch.h"
#include "engine/power.h"
#include "engine/review.h"
#include "engine/state.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "numbers/registers.h"
#include "numbers/units.h"

namespace jl {

namespace {

constexpr int kIgnoreUnitJumper = 6;

[[noreturn]] void Unimplemented() { RaiseCalcError(kMsgUnimplemented); }

bool Pending(int16_t bit) { return (gKey.giModifiers & bit) != 0; }
void ClearBits(int16_t bits) { gKey.giModifiers &= static_cast<int16_t>(~bits); }

void DigitKey(int digit) {
    // Store or Rcl with a digit names a memory or a stored value; Conv with a
    // digit is its second function.
    if (Pending(kModConv) || Pending(kModStore) || Pending(kModRcl)) Unimplemented();
    KeyNumber(digit);
}

void DoubleZeroKey() {
    if (Pending(kModStore) || Pending(kModRcl)) Unimplemented();
    KeyNumber(0);
    KeyNumber(0);
}

void ConvKey() {
    if (Pending(kModConv)) {
        ClearBits(kModConv);
        return;
    }
    gKey.giModifiers |= kModConv;
    gPanel.gsLeftWord = "CONV";
}

void StorePrefixKey() {
    if (gPrefs.gbPrefMode) Unimplemented();
    ClearBits(kModRcl);
    if (Pending(kModStore)) {
        ClearBits(kModStore);
        return;
    }
    gKey.giModifiers |= kModStore;
    gPanel.gsLeftWord = "STOR";
}

void RecallKey() {
    if (Pending(kModConv) || Pending(kModRcl)) {
        if (!Pending(kModConv)) {
            // Rcl Rcl: the memory total becomes the shown result.
            LoadX(kMemoryTotal);
            SetLeftWord("M+  ");
            ResetEntry();
        }
        ClearBits(kModConv | kModRcl);
        gKey.giLastKey = kRcl;
        ClearMemory();
    } else {
        gKey.giModifiers |= kModRcl;
        ClearBits(kModStore);
        gPanel.gsLeftWord = "RCL ";
    }
    const std::string word = gPanel.gsLeftWord;
    ClearAnnunciators();
    gPanel.gsLeftWord = word;
}

void UnitKeyPress(int16_t unit) {
    // A unit key keeps the phase of the key before it.
    gKey.giKeyPhase = gKey.giPrevKeyPhase;
    ClearBits(kModRcl | kModStore);
    if (!Pending(kModConv) && EntryUnit(unit)) return;
    if (!Pending(kModConv) && gEntry.gbEntryActive && gMachine.jumpers[kIgnoreUnitJumper]) return;
    Unimplemented();   // conversion of a finished value
}

void OperatorKeyPress(int16_t op) {
    if (Pending(kModRcl)) {
        if (op == 1) EnterPi();
        if (op == 3) {
            gKey.giKeyRepeat = 2;
            ModelDisplayStep();
        }
        return;
    }
    if (gPrefs.gbPrefMode) Unimplemented();
    if (gKey.gbTapeReview && (op == 0 || op == 1)) {
        ReviewStep(op == 1 ? 1 : -1);
        return;
    }
    if (gKey.gbEqualsFirst) {
        if (op == 1 && gKey.giKeyRepeat == 1) RaiseCalcError(kMsgModelVersion);
        if (op == 0 && gKey.giKeyRepeat >= 1) {
            ModelDisplayStep();
            return;
        }
    }
    Unimplemented();
}

void EqualsKeyPress() {
    if (Pending(kModRcl)) {
        ReviewEnter();
        return;
    }
    Unimplemented();
}

void ChangeSignKey() {
    if (gEntry.gbEntryActive) {
        ToggleEntrySign();
        return;
    }
    DimValue& shown = DisplayValue();
    shown.dValue = -shown.dValue;
}

}  // namespace

void KeyPlain(KeyIndex key) {
    switch (key) {
        case kDigit0: case kDigit1: case kDigit2: case kDigit3: case kDigit4:
        case kDigit5: case kDigit6: case kDigit7: case kDigit8: case kDigit9:
            DigitKey(key);
            return;
        case kDoubleZero: DoubleZeroKey(); return;
        case kMinus: OperatorKeyPress(0); return;
        case kPlus: OperatorKeyPress(1); return;
        case kDivide: OperatorKeyPress(2); return;
        case kMultiply: OperatorKeyPress(3); return;
        case kEquals: EqualsKeyPress(); return;
        case kPoint: PointKey(); return;
        case kConv: ConvKey(); return;
        case kStore: StorePrefixKey(); return;
        case kRcl: RecallKey(); return;
        case kMeterKey: UnitKeyPress(kMetre); return;
        case kYardsKey: UnitKeyPress(kYard); return;
        case kFeetKey: UnitKeyPress(kFeet); return;
        case kInchKey: UnitKeyPress(kInch); return;
        case kFractionBar: FractionBarKey(); return;
        case kBackspace: BackspaceKey(); return;
        case kOff: PowerOff(true); return;
        case kOnClear: KeyOnClear(); return;
        case kIgnoredKey: return;
        default:
            // Memory, percent, the trade keys and the trig keys.
            Unimplemented();
    }
}

void KeyShifted(KeyIndex key) {
    switch (key) {
        case kDigit0: case kDigit1: case kDigit2: case kDigit3: case kDigit4:
        case kDigit5: case kDigit6: case kDigit7: case kDigit8: case kDigit9:
            DigitKey(key);
            return;
        case kDoubleZero: DoubleZeroKey(); return;
        case kMinus: ChangeSignKey(); return;
        case kPlus: EnterPi(); return;
        case kMultiply: AllClear(); return;
        case kEquals: ReviewEnter(); return;
        case kConv: ConvKey(); return;
        case kRcl: RecallKey(); return;
        case kMeterKey: UnitKeyPress(kMetre); return;
        case kYardsKey: UnitKeyPress(kYard); return;
        case kFeetKey: UnitKeyPress(kFeet); return;
        case kInchKey: UnitKeyPress(kInch); return;
        case kFractionBar: ExponentKey(); return;
        case kOff: PowerOff(true); return;
        case kOnClear: KeyOnClear(); return;
        case kIgnoredKey: return;
        default:
            // 1/x, Deg<>DMS, preferences, M-, x^2, square root, the second
            // functions of the trade keys and the inverse trig functions.
            Unimplemented();
    }
}

}  // namespace jl
