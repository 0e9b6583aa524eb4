/*
 * Handles Store and Rcl on the named stored values. StoredValueDigit finds the catalogue entry for
 * a digit and passes its register and word to KeyStoredValue. KeyStoredValue runs the store or
 * recall, then checks an entered value: it puts the old value back when it refuses, and saves an
 * accepted value under the entry's catalogue name.
 */
#include "settings/stored_values.h"

#include <cmath>

#include "machine/panel_fields.h"
#include "machine/calc_error.h"
#include "machine/state.h"
#include "numbers/store_or_recall.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"
#include "settings/stored_value_catalogue.h"

namespace jl {

namespace {

// The name a register is stored under.
const char* NameOf(int r) {
    for (const auto& spec : StoredValueCatalogue()) {
        if (spec.reg == r) return spec.name;
    }
    return "";
}

// Puts the old value back and raises the dimension error.
[[noreturn]] void Refuse(int r, int16_t code) {
    CopyRegister(kY, r);
    RaiseCalcError(code);
}

}  // namespace

void KeyStoredValue(int r, const std::string& word) {
    // Read before StoreOrRecall runs, so the save at the end follows the modifier as it stood when
    // the key came.
    const bool store = ModifierPending(kModStore);
    // Which checks apply depends on the register's dimension before the store.
    const bool area = Reg(r).iDim == 2;
    SetLeftWord(word);
    StoreOrRecall(r);
    if (gKey.giPressKind & kPressEntered) {
        DimValue& v = Reg(r);
        if (v.iUnit > kLastLengthUnit) Refuse(r, kMsgDimension);
        if (area) {
            if (v.iDim != 2 || v.dValue == 0.0) Refuse(r, kMsgDimension);
        } else {
            if (v.iDim > 1) Refuse(r, kMsgDimension);
            if (v.dValue == 0.0) Refuse(r, kMsgForm);
            if (IsPlain(v)) {
                v.iUnit = kInchFraction;
                v.iDim = 1;
            }
        }
        v.dValue = std::fabs(v.dValue);
        // 180 inches is 15 feet: 16 feet (192 inches) is refused, 15 feet passes.
        if (r == kFloorReg && InInches(v) > kMostFloorInches) Refuse(r, kMsgDimension);
        LoadX(r);
        if (store) SaveStoredValue(NameOf(r), r);
    }
    gPanel.gabAnnunciator[kAnnStored] = true;
}

void StoredValueDigit(int digit) {
    for (const auto& spec : StoredValueCatalogue()) {
        if (spec.digit != digit) continue;
        // The trig model has no footing.
        if (spec.standardOnly && gMachine.giCalcModel != 0) return;
        KeyStoredValue(spec.reg, spec.word);
        return;
    }
}

}  // namespace jl
