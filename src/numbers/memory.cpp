/*
 * Implements M+ with a running count, the Rcl and Store keys, and the stored values M1 to M3. The
 * total and count sit in the registers kMemoryTotal and kMemoryCount and are saved through
 * SaveStoredValue after each change. Modifiers set by one key steer the next: Store and then a
 * digit stores, Rcl and then a digit recalls, Rcl and then M+ shows statistics, Rcl Rcl recalls
 * the total and clears it, and Conv and then M+ subtracts.
 */
#include "numbers/memory.h"

#include <string>

#include "machine/panel_fields.h"
#include "machine/settings_access.h"
#include "numbers/review_record.h"
#include "machine/state.h"
#include "numbers/arithmetic.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl {

namespace {

void ShowStatistics() {
    LoadX(kMemoryTotal);
    ClearModifiers(kModRcl);
    const double count = Reg(kMemoryCount).dValue;
    // Each repeat steps through total, average and count. A total of 30 from 4 additions shows TTL
    // 30, then AVG 7.5, then CNT 4. A count of 0 gives an average of 0.
    switch (gKey.giKeyRepeat % 3) {
        case 0:
            gPanel.gabAnnunciator[kAnnStored] = true;
            SetLeftWord("TTL  ");
            break;
        case 1:
            X().dValue = count == 0.0 ? 0.0 : X().dValue / count;
            SetLeftWord("AVG ");
            break;
        default:
            X() = Reg(kMemoryCount);
            SetLeftWord("CNT ");
            break;
    }
}

}  // namespace

void ClearMemory() {
    ClearRegister(kMemoryTotal);
    ClearRegister(kMemoryCount);
}

void MemoryPlusKey() {
    MarkPrefixRun(kModRcl);
    // After Rcl, or on a repeated press within a prefix run, M+ shows statistics instead of
    // adding.
    if (ModifierPending(kModRcl) || (gKey.gbPrefixRun && gKey.giKeyRepeat > 0)) {
        ShowStatistics();
        return;
    }
    // The pending calculation is finished first, so its result is what gets added.
    CompleteCalculation();
    CopyRegister(DisplayRegister(), kY);
    DimValue& y = Y();
    const DimValue& total = Reg(kMemoryTotal);
    if (IsPlain(y) && total.iUnit != 0) {
        // A plain number takes the memory's unit (3 after 5 feet counts as feet).
        y.iUnit = total.iUnit;
        y.iDim = total.iDim;
        // A plain number given a feet unit is scaled the way that unit's values are held.
        if (IsFeetUnit(y.iUnit)) y.dValue *= FeetScale(y.iDim);
        // The display value takes the memory's unit but keeps its own pending operator.
        const int16_t op = DisplayValue().iOperator;
        DisplayValue() = y;
        DisplayValue().iOperator = op;
    }
    std::string word = "M+  ";
    if (ModifierPending(kModConv)) {
        // Conv and then M+ negates the addend, so the same addition subtracts.
        y.dValue = -y.dValue;
        word = "M-  ";
    }
    // The sum arrives in X and is copied back into the total with no operator.
    KeyOperateOn(kMemoryTotal, kY, kOpAdd, false);
    StoreX(kMemoryTotal);
    Reg(kMemoryTotal).iOperator = -1;
    SaveStoredValue("eMem1", kMemoryTotal);
    // The count grows on M- as well as on M+.
    Reg(kMemoryCount).dValue += 1.0;
    SaveStoredValue("eMemoryCount", kMemoryCount);
    gPanel.gsLeftWord = word;
    ResetEntry();
    ClearModifiers(kModFresh);
}

void RecallKey() {
    if (ModifierPending(kModConv) || ModifierPending(kModRcl)) {
        // Rcl Rcl loads the total into X before it is cleared, so it remains the shown result.
        // Conv and then Rcl clears without recalling.
        if (!ModifierPending(kModConv)) {
            // Rcl Rcl: the memory total becomes the shown result.
            LoadX(kMemoryTotal);
            SetLeftWord("M+  ");
        }
        ClearModifiers(kModConv | kModRcl);
        gKey.giLastKey = kRcl;
        ClearMemory();
    } else {
        SetModifiers(kModRcl);
        ClearModifiers(kModStore);
        gPanel.gsLeftWord = "RCL ";
    }
    // The left word survives ClearAnnunciators.
    const std::string word = gPanel.gsLeftWord;
    ClearAnnunciators();
    gPanel.gsLeftWord = word;
}

void StoreKey() {
    // A second Store cancels the first. Either way a pending Rcl is dropped.
    if (ModifierPending(kModStore)) {
        ClearModifiers(kModStore);
    } else {
        SetModifiers(kModStore);
        gPanel.gsLeftWord = "STOR";
    }
    ClearModifiers(kModRcl);
}

void MemoryDigit(int n) {
    // The stored values follow kMemory1, so M1 to M3 are registers 18 to 20.
    const int r = kMemory1 + n - 1;
    const std::string name = "M" + std::to_string(n);
    if (ModifierPending(kModStore)) {
        CompleteCalculation();
        CopyRegister(DisplayRegister(), r);
        Reg(r).iOperator = -1;
        SaveStoredValue(name, r);
    } else {
        LoadX(r);
        const int16_t op = CurrentOperator();
        // The recalled value goes on the review tape, carrying the pending operator only when that
        // operator is arithmetic.
        ReviewRecord(kX, IsArithmeticOperator(op) ? op : static_cast<int16_t>(-1));
        CommitResult();
        SetModifiers(kModFresh);
    }
    gPanel.gabAnnunciator[kAnnStored] = true;
    gPanel.gsLeftWord = "M-" + std::to_string(n) + " ";
    ClearModifiers(kModConv | kModRcl | kModStore);
}

}  // namespace jl
