#include "numbers/chain.h"

#include "display/panel.h"
#include "engine/review.h"
#include "engine/state.h"
#include "numbers/arithmetic.h"
#include "numbers/entry.h"
#include "numbers/registers.h"

namespace jl {

namespace {

constexpr int16_t kLastChainIndex = 19;

bool PendingArithmetic(int16_t op) { return op >= 0 && op <= 3; }

void AdvanceIfPending() {
    if (gChain.giChainIndex == -1 || PendingArithmetic(CurrentOperator())) {
        if (gChain.giChainIndex < kLastChainIndex) ++gChain.giChainIndex;
    }
}

}  // namespace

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
    gKey.giModifiers &= static_cast<int16_t>(~kModFresh);
}

void FinishEntry(int16_t op) {
    if (gEntry.gbEntryActive) {
        EntryToValue();
        const bool newCalculation = !PendingArithmetic(CurrentOperator());
        AdvanceIfPending();
        const DimValue keyed = X();
        DisplayValue() = keyed;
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

}  // namespace jl
