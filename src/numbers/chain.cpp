#include "numbers/chain.h"

#include <cmath>

#include "machine/panel_fields.h"
#include "machine/calc_error.h"
#include "numbers/review_record.h"
#include "machine/state.h"
#include "numbers/arithmetic.h"
#include "numbers/entry.h"
#include "numbers/formatting.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl {


namespace {

constexpr int16_t kLastChainIndex = 19;

void Advance() {
    if (gChain.giChainIndex < kLastChainIndex) ++gChain.giChainIndex;
}

void AdvanceIfPending() {
    if (gChain.giChainIndex == -1 || IsArithmeticOperator(CurrentOperator())) Advance();
}

// A reduction is due while the entry below waits with an operator.
bool ReductionDue() {
    if (gChain.giChainIndex <= 0) return false;
    const int16_t below = Reg(DisplayRegister() - 1).iOperator;
    return below != 5 && below != -1 && !DisplayValue().bGroup;
}

// Evaluates the top pair of the chain and pops it; `final` keeps the
// operands of the last step for a repeated equals.
void EvaluateTopPair(bool final) {
    const int right = DisplayRegister();
    const int left = right - 1;
    const int16_t op = Reg(left).iOperator;
    if (op == kOpAdd || op == kOpSubtract) {
        // A number keyed after "5 feet +" counts as feet.
        DimValue& r = Reg(right);
        if (DimensionClass(r) == 0 && r.iUnit == 0) {
            r.iUnit = Reg(left).iUnit;
            r.iDim = Reg(left).iDim;
            if (IsFeetUnit(r.iUnit)) r.dValue *= FeetScale(r.iDim);
        }
    }
    if (final && gChain.giChainIndex == 1) {
        CopyRegister(right, kLastRight);
        CopyRegister(left, kLastLeft);
        gChain.giLastOperator = op;
    }
    KeyOperateOn(left, right, op, false);
    X().iOperator = Reg(right).iOperator;
    X().bGroup = Reg(left).bGroup;
    Reg(right) = DimValue{};
    --gChain.giChainIndex;
    StoreX(DisplayRegister());
}

void Reduce(bool final) {
    while (ReductionDue()) EvaluateTopPair(final);
}

// Step after an operator: a mixed-unit result is brought to its display unit
// and keeps being brought there until equals.
void AdjustAfterOperator() {
    const DimValue& shown = DisplayValue();
    if (!IsPlain(shown) && ModifierPending(kModResultUnit) && !ModifierPending(kModSameFamily)) {
        gChain.gbAdjustArmed = true;
        ClearModifiers(kModResultUnit);
    }
    if (gChain.gbAdjustArmed) {
        ClearModifiers(kModSameFamily);
        AdjustResultUnit();
    }
}

// Equals without its repeat rules: everything pending is evaluated.
void EvaluateAll() {
    if (!gEntry.gbEntryActive && IsArithmeticOperator(CurrentOperator())) {
        // "5 + =": the shown value is also the right operand.
        DimValue duplicate = DisplayValue();
        Advance();
        duplicate.iOperator = 5;
        DisplayValue() = duplicate;
    } else {
        FinishEntry(5);
    }
    while (gChain.giChainIndex > 0) {
        if (ReductionDue()) {
            EvaluateTopPair(true);
        } else {
            // An entry below with nothing pending gives way to the shown value.
            const int top = DisplayRegister();
            Reg(top - 1) = Reg(top);
            Reg(top) = DimValue{};
            --gChain.giChainIndex;
        }
    }
    DisplayValue().iOperator = 5;
    gPanel.giPendingParens = 0;
    SetModifiers(kModFresh);
}

// The result of a calculation goes to the review tape in the unit it will
// show in: the adjustment the key cycle would make at the end of the key is
// made here already.
void RecordTotal() {
    AdjustAfterOperator();
    gChain.gbAdjustArmed = false;
    if (ModifierPending(kModResultUnit)) {
        AdjustResultUnit();
        ClearModifiers(kModResultUnit | kModSameFamily);
    }
    ReviewRecord(DisplayRegister(), 5);
}

}  // namespace

std::string OperatorSign(int16_t op) {
    switch (op) {
        case 0: return "-";
        case 1: return "+";
        case 2: return "\xF7";
        case 3: return "\xD7";
        default: return "";
    }
}

int16_t CurrentOperator() {
    if (gChain.giChainIndex < 0) return -1;
    return DisplayValue().iOperator;
}

void ClearChain() {
    for (int r = kChainBase - 1; r < kRegisterCount; ++r) Reg(r) = DimValue{};
    gChain.giChainIndex = -1;
    gPanel.giPendingParens = 0;
}

void CommitResult() {
    gChain.giLastOperator = -1;
    AdvanceIfPending();
    DimValue& entry = DisplayValue();
    entry = X();
    entry.iDecimals = 0;
    entry.iOperator = 5;
    ResetEntry();
    ClearModifiers(kModFresh);
}

void FinishEntry(int16_t op) {
    if (gEntry.gbEntryActive) {
        EntryToValue();
        const bool newCalculation = !IsArithmeticOperator(CurrentOperator());
        AdvanceIfPending();
        DisplayValue() = X();
        DisplayValue().iOperator = -1;
        if (newCalculation) {
            ReviewClear();
            ReviewRecord(DisplayRegister(), -1);
        } else {
            ReviewRecord(DisplayRegister(), Reg(DisplayRegister() - 1).iOperator);
        }
        ResetEntry();
    }
    DisplayValue().iOperator = op;
    LoadX(DisplayRegister());
}

void EnterPi() {
    X() = DimValue{kCalculatorPi, 0, 0, 0, -1, false};
    SetLeftWord("PI  ");
}

void OperatorKey(int16_t op) {
    if (!gEntry.gbEntryActive && !ModifierPending(kModFresh) && gChain.giChainIndex > 0) {
        // The previous key was an operator: the new one replaces it.
        const int16_t below = Reg(DisplayRegister() - 1).iOperator;
        if (below != -1) {
            ReviewRecord(DisplayRegister(), below);
            ClearModifiers(kModResultUnit | kModSameFamily);
        }
    }
    FinishEntry(op);
    Reduce(false);
    DisplayValue().iOperator = op;
    gChain.giLastOperator = op;
    ClearModifiers(kModFresh);
    AdjustAfterOperator();
}

void EqualsKey() {
    if (IsArithmeticOperator(gChain.giLastOperator)) {
        if (gKey.giKeyRepeat > 0 && gChain.giChainIndex >= 0) {
            // Equals again: the last operation once more with its right operand.
            DisplayValue().iOperator = gChain.giLastOperator;
            Advance();
            DisplayValue() = Reg(kLastRight);
            DisplayValue().iOperator = 5;
        } else if (CurrentOperator() == 5 && gChain.giChainIndex >= 0) {
            // A new number takes the place of the last right operand.
            DisplayValue() = Reg(kLastLeft);
            DisplayValue().iOperator = gChain.giLastOperator;
        }
    }
    EvaluateAll();
    RecordTotal();
    TapeRowAfterKey(kTapeEquals, "", "");
}

void CompleteCalculation() {
    EvaluateAll();
    RecordTotal();
}

void PercentKey() {
    // The percentage: the number being keyed (not pushed), else the shown value.
    if (gEntry.gbEntryActive) {
        EntryToValue();
        ResetEntry();
    } else {
        LoadX(DisplayRegister());
    }
    if (!IsPlain(X())) RaiseCalcError(kMsgPercent);
    X().iOperator = -1;
    const DimValue p = X();
    DimValue fraction = p;
    fraction.dValue = p.dValue / 100.0;
    const int16_t o = CurrentOperator();
    if (IsArithmeticOperator(o)) {
        RequestTapeRow(kTapePercent, WithUserSeparator(FormatDecimal(p.dValue, 7, "######")), "%", OperatorSign(o), "");
        ReviewRecord(kX, static_cast<int16_t>(o + kPercentMark));
        if (o == kOpMultiply || o == kOpDivide) {
            LoadX(DisplayRegister());
            Y() = fraction;
            KeyOperate(o);
            Reg(kLastRight) = fraction;
            X().iOperator = 4;
            StoreX(DisplayRegister());
        } else {
            // The amount p x a, then a + amount or a - amount.
            X() = fraction;
            CopyRegister(DisplayRegister(), kY);
            KeyOperate(kOpMultiply);
            X().iOperator = 4;
            StoreX(kLastRight);
            Advance();
            StoreX(DisplayRegister());
            Reduce(false);
            DisplayValue().iOperator = 4;
        }
        gChain.giLastOperator = o;
        LoadX(DisplayRegister());
        ReviewRecord(DisplayRegister(), 4);
    } else {
        X() = fraction;
        ReviewRecord(kX, 7);
        CommitResult();
    }
    SetModifiers(kModFresh);
    gKey.gbPercentResult = true;
}

void UnaryKey(int16_t op) {
    const int16_t slot = ReviewWritePosition();
    const int16_t o = gEntry.gbEntryActive ? static_cast<int16_t>(-1) : CurrentOperator();
    FinishEntry(o);
    const bool recorded = ReviewWritePosition() != slot;
    KeyOperate(op);
    if (recorded) ReviewWrite(slot, kX);
    CommitResult();
    SetModifiers(kModFresh);
    if (op == kOpSquareRoot) TapeRowAfterKey(kTapeSquareRoot, "", "");
}

void ChangeSignKey() {
    if (gEntry.gbEntryActive) {
        ToggleEntrySign();
    } else {
        DimValue& shown = DisplayValue();
        shown.dValue = -shown.dValue;
    }
    TapeRowAfterKey(kTapeSign, "+/-", "");
}

void CostKey() {
    RequestTapeRow(kTapeCost, DisplayField(kMainField), "", "", "");
    FinishEntry(5);
    if (!IsPlain(X())) RaiseCalcError(kMsgDimension);
    if (gChain.giChainIndex > 0) {
        const bool boardFeet = Reg(DisplayRegister() - 1).iUnit == kBoardFeet;
        Reg(DisplayRegister() - 1).iOperator = kOpMultiply;
        EvaluateTopPair(false);
        if (boardFeet) X().dValue /= 1000.0;
    } else {
        X().dValue = 0.0;
    }
    DimValue& x = X();
    if (IsFeetUnit(x.iUnit)) x.dValue /= FeetScale(x.iDim);
    x.iUnit = 0;
    x.iDim = 0;
    // Round to cents, halves away from zero.
    const double sign = x.dValue < 0.0 ? -1.0 : 1.0;
    x.dValue = sign * std::trunc((std::fabs(x.dValue) + 0.005) * 100.0) / 100.0;
    SetLeftWord("  $ ");
    gPanel.gbTwoDecimals = true;
    gPanel.gabAnnunciator[kAnnExtended] = true;
    gPanel.gabAnnunciator[kAnnMoney] = true;
}

}  // namespace jl
