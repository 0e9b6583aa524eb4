// The first- and second-function handlers of the standard and trig models:
// each key index goes to the operation of its Part.
#include "display/panel.h"
#include "machine/calc_error.h"
#include "engine/dispatch.h"
#include "engine/power.h"
#include "engine/review.h"
#include "machine/state.h"
#include "numbers/arithmetic.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "numbers/memory.h"
#include "machine/registers.h"
#include "engine/conv_digit_keys.h"
#include "numbers/unit_keys.h"
#include "numbers/units.h"
#include "settings/preferences.h"
#include "settings/stored_values.h"
#include "trade/circles_arcs.h"
#include "trade/materials.h"
#include "trade/miter_polygon.h"
#include "trade/rafters.h"
#include "trade/right_angle.h"
#include "trade/stairs.h"
#include "trade/trigonometry.h"

namespace jl {

namespace {

constexpr int kIgnoreUnitJumper = 6;

[[noreturn]] void Unimplemented() { RaiseCalcError(kMsgUnimplemented); }


void DigitKey(int digit) {
    if (ModifierPending(kModConv)) {
        ConvDigitKey(digit);
        return;
    }
    if (ModifierPending(kModStore) || ModifierPending(kModRcl)) {
        // Store or Rcl with a digit names a memory or a stored value.
        if (digit >= 1 && digit <= 3) {
            MemoryDigit(digit);
            return;
        }
        if (digit >= 5) {
            StoredValueDigit(digit);
        } else if (digit == 4) {
            KeyBlock();
        } else {
            KeyWeightVolume();
        }
        return;
    }
    if (ContinueConvDigitRun(digit)) return;
    KeyNumber(digit);
}

void DoubleZeroKey() {
    // After Store or Rcl the double zero names what 0 names.
    if (ModifierPending(kModStore) || ModifierPending(kModRcl)) {
        KeyWeightVolume();
        return;
    }
    ClearModifiers(kModConv);
    KeyNumber(0);
    KeyNumber(0);
}

void ConvKey() {
    if (ModifierPending(kModConv)) {
        ClearModifiers(kModConv);
        return;
    }
    SetModifiers(kModConv);
    gPanel.gsLeftWord = "CONV";
}

void UnitKeyPress(int16_t unit) {
    // A unit key keeps the phase of the key before it.
    gKey.giKeyPhase = gKey.giPrevKeyPhase;
    ClearModifiers(kModRcl | kModStore);
    if (ModifierPending(kModConv)) {
        UnitKey(unit);
        return;
    }
    if (EntryUnit(unit)) return;
    // The "Ignore Unit" jumper: a unit the number being keyed did not take is ignored.
    if (gEntry.gbEntryActive && gMachine.jumpers[kIgnoreUnitJumper]) return;
    UnitKey(unit);
}

void OperatorKeyPress(int16_t op) {
    MarkPrefixRun(kModRcl);
    if (ModifierPending(kModRcl)) {
        if (op == kOpAdd) EnterPi();
        if (op == kOpMultiply) {
            gKey.giKeyRepeat = 2;
            ModelDisplayStep();
        }
        return;
    }
    if (gPrefs.gbPrefMode) {
        if (op == kOpAdd || op == kOpSubtract) PrefAdjust(op == kOpAdd ? 1 : -1);
        return;
    }
    if (gKey.gbTapeReview && (op == kOpSubtract || op == kOpAdd)) {
        ReviewStep(op == kOpAdd ? 1 : -1);
        return;
    }
    if (gKey.gbEqualsFirst) {
        if (op == kOpAdd && gKey.giKeyRepeat == 1) RaiseCalcError(kMsgModelVersion);
        if (op == kOpSubtract && gKey.giKeyRepeat >= 1) {
            ModelDisplayStep();
            return;
        }
    }
    OperatorKey(op);
}

void EqualsKeyPress() {
    if (ModifierPending(kModRcl)) {
        ReviewEnter();
        return;
    }
    EqualsKey();
}

void PointKeyPress() {
    // The point right after Deg<>DMS repeats it.
    if (gKey.giPrevKeyPhase == kPhaseDegDms && !gEntry.gbEntryActive) {
        DegDmsKey();
        return;
    }
    PointKey();
}

// Keys whose operation reads the Conv bit itself: the same at both levels.
// Returns false for a key that has a different operation after Conv.
bool SameAtBothLevels(KeyIndex key) {
    switch (key) {
        case kDigit0: case kDigit1: case kDigit2: case kDigit3: case kDigit4:
        case kDigit5: case kDigit6: case kDigit7: case kDigit8: case kDigit9:
            DigitKey(key);
            return true;
        case kDoubleZero: DoubleZeroKey(); return true;
        case kConv: ConvKey(); return true;
        case kRcl: RecallKey(); return true;
        case kMemoryPlus: MemoryPlusKey(); return true;
        case kMeterKey: UnitKeyPress(kMetre); return true;
        case kYardsKey: UnitKeyPress(kYard); return true;
        case kFeetKey: UnitKeyPress(kFeet); return true;
        case kInchKey: UnitKeyPress(kInch); return true;
        case kOff: PowerOff(true); return true;
        case kOnClear: KeyOnClear(); return true;
        case kPitch: KeyPitch(); return true;
        case kStair: KeyStair(); return true;
        case kJack: KeyJack(); return true;
        // Rise, Run and Diag start their second function after Conv and
        // keep it for the rest of that run of presses.
        case kRise: KeyRise(); return true;
        case kRun: KeyRun(); return true;
        case kDiag: KeyDiag(); return true;
        case kLength: KeyLength(); return true;
        case kWidth: KeyWidth(); return true;
        case kHeight: KeyHeight(); return true;
        case kSin: case kCos: case kTan: KeyTrig(key); return true;
        case kMiter: KeyMiter(); return true;
        case kCirc: KeyCirc(); return true;
        case kIgnoredKey: return true;
        default: return false;
    }
}

}  // namespace

void KeyPlain(KeyIndex key) {
    if (SameAtBothLevels(key)) return;
    switch (key) {
        case kMinus: OperatorKeyPress(0); return;
        case kPlus: OperatorKeyPress(1); return;
        case kDivide: OperatorKeyPress(2); return;
        case kMultiply: OperatorKeyPress(3); return;
        case kEquals: EqualsKeyPress(); return;
        case kPoint: PointKeyPress(); return;
        case kStore:
            // Store steps through the preference mode while it is on.
            if (gPrefs.gbPrefMode) {
                PrefMode();
            } else {
                StoreKey();
            }
            return;
        case kPercent: PercentKey(); return;
        case kFractionBar: FractionBarKey(); return;
        case kBackspace: BackspaceKey(); return;
        case kHipValley: KeyHipValley(); return;
        case kArc: KeyArc(); return;
        default:
            // A key without an operation (none of the shipped models' keys).
            Unimplemented();
    }
}

void KeyShifted(KeyIndex key) {
    if (SameAtBothLevels(key)) return;
    switch (key) {
        case kMinus: ChangeSignKey(); return;
        case kPlus: EnterPi(); return;
        case kDivide: UnaryKey(kOpReciprocal); return;
        case kMultiply: AllClear(); return;
        case kEquals: ReviewEnter(); return;
        case kPoint: DegDmsKey(); return;
        case kStore: PrefMode(); return;
        case kPercent: UnaryKey(kOpSquare); return;
        case kBackspace: UnaryKey(kOpSquareRoot); return;
        case kFractionBar: ExponentKey(); return;
        case kHipValley: KeyIrregularPitch(); return;
        case kArc: KeyRadius(); return;
        default:
            // A key without an operation (none of the shipped models' keys).
            Unimplemented();
    }
}

}  // namespace jl
