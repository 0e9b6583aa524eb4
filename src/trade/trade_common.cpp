/*
 * Shared helpers for the trade keys. Entry histories record the last three distinct registers
 * keyed and whether a solve is pending. Other helpers test how a key was pressed, check the unit
 * of an entered dimension, keep result-unit modifiers across multiplications, step a value through
 * a sequence, and clear or reset the shared trade state.
 */
#include "trade/trade_common.h"

#include <cmath>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "numbers/chain.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl {

namespace {

// Register r becomes the newest entry; the three slots stay distinct.
void MarkNewest(EntryHistory& h, int r) {
    // Pending is set even when the same register is keyed again.
    h.pending = true;
    if (h.newest == r) return;
    // Example: oldest diag, previous rise and newest run; keying rise keeps diag as oldest and
    // gives previous run, newest rise. Keying pitch instead gives oldest rise, previous run,
    // newest pitch.
    if (h.previous != r) h.oldest = h.previous;
    h.previous = h.newest;
    h.newest = static_cast<int16_t>(r);
}

}  // namespace

void RecordEntry(EntryHistory& history, int r) {
    // Callers must place the value in X first.
    StoreX(r);
    MarkNewest(history, r);
}

void EmptyHistory(EntryHistory& history) { history = EntryHistory{}; }

bool PressWasEntered() { return (gKey.giPressKind & kPressEntered) != 0; }
bool PressWasRecall() { return (gKey.giPressKind & kPressRecall) != 0; }

void CheckEnteredDimension(int r, bool angles) {
    if (!PressWasEntered()) return;
    const DimValue& v = Reg(r);
    if (angles && IsAngleUnit(v.iUnit)) return;
    // Units after the last length unit, or a dimension above 1, put the register's old value back
    // from Y before the error.
    if (v.iUnit > kLastLengthUnit || v.iDim > 1) {
        CopyRegister(kY, r);
        RaiseCalcError(kMsgDimension);
    }
}

namespace {

}  // namespace

void MultiplyNoting(ProductUnits& units) {
    // Modifiers set before the call are put back after the multiplication.
    const int16_t kept = static_cast<int16_t>(gKey.giModifiers & (kModResultUnit | kModSameFamily));
    ClearModifiers(kModResultUnit | kModSameFamily);
    KeyOperate(kOpMultiply);
    if (ModifierPending(kModResultUnit)) {
        units.requested = true;
        // sameFamily stays true only while every noted multiplication left both modifiers pending.
        units.sameFamily = units.sameFamily && ModifierPending(kModSameFamily);
    }
    ClearModifiers(kModResultUnit | kModSameFamily);
    SetModifiers(kept);
}

void RequestProductUnit(const ProductUnits& units) {
    ClearModifiers(kModResultUnit | kModSameFamily);
    if (units.requested) SetModifiers(units.sameFamily ? kModResultUnit | kModSameFamily : kModResultUnit);
}

void SetXInchesPerFoot(double ratio) {
    CheckFinite(ratio);
    // A ratio of 0.5 becomes 6 inches.
    X() = DimValue{ratio * 12.0, kLengthDim, kInch, 0, -1, false};
}

bool IsZero(const DimValue& v) { return v.dValue == 0.0; }

bool NextInSequence(const DimValue& increment, bool ascending, const DimValue& limit) {
    LoadX(kStepReg);
    Y() = increment;
    vfnAddOrSubtract(ascending ? 1 : 0);
    // Descending values below 0.0001 snap to 0, so the sequence ends there.
    if (!ascending && X().dValue < 0.0001) X().dValue = 0.0;
    StoreX(kStepReg);
    if (increment.dValue == 0.0) return true;
    if (!ascending) return X().dValue == 0.0;
    Y() = limit;
    ConvertUnit(kY, X().iUnit);
    // Example: step 10, increment 4 and limit 18 give 14 (false), then 18 (true). The limit is
    // first converted to the step's unit.
    return X().dValue + 0.0001 >= Y().dValue;
}

void ClearTradeState() {
    EmptyHistory(gTrade.RightAngleHistory);
    EmptyHistory(gTrade.ArcHistory);
    gTrade.gbArcSolve = false;
    gTrade.gbPitchMetric = false;
    gTrade.gbPitchUndefined = false;
    gTrade.gbJacksDone = false;
    gTrade.gbRakeDone = false;
    gTrade.giRoomUnit = -1;
    // A pitch the user entered survives the clear and solves the next triangle.
    if (Reg(kKeptPitch).dValue != 0.0) {
        CopyRegister(kKeptPitch, kPitchReg);
        MarkNewest(gTrade.RightAngleHistory, kPitchReg);
    }
}

void ResetTradeState() {
    ClearRegister(kPitchReg);
    ClearRegister(kHeightReg);
    // Format 1 is degrees in the pitch format order.
    gTrade.giPitchFormat = 1;
    gTrade.giIrregularPitchFormat = 1;
    gTrade.giSheetSize = 0;
}

bool TakeInput(int r) {
    StoreOrRecall(r);
    if (PressWasEntered()) return true;
    // A press that is not an entry stores the displayed value with no operator into r and returns
    // false.
    LoadX(DisplayRegister());
    X().iOperator = -1;
    StoreX(r);
    return false;
}

void ShowAsFreshEntry(const std::string& word) {
    gPanel.gsLeftWord = word;
    CommitResult();
    SetModifiers(kModFresh);
    gKey.gbResultFlag = false;
}

}  // namespace jl
