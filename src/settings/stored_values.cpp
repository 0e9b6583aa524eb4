#include "settings/stored_values.h"

#include <cmath>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "machine/state.h"
#include "numbers/store_or_recall.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"

namespace jl {

namespace {

constexpr int kFloorRegister = 58;
constexpr double kHighestFloor = 180.0;   // 15 feet

struct StoredKey {
    int digit;
    int reg;
    const char* name;
    const char* word;
    bool standardOnly;
};

const StoredKey kStoredKeys[] = {
    {5, 22, "OC", "OC  ", false},   {6, 6, "F-AR", "F-AR", true}, {7, 13, "R-HT", "R-HT", false},
    {8, 58, "FLOR", "FLOR", false}, {9, 57, "T-WD", "T-WD", false},
    // The block values are stored through Store 4.
    {-1, 25, "B-AR", "B-AR", true}, {-1, 47, "B-LN", "B-LN", true},
};

const char* NameOf(int r) {
    for (const auto& k : kStoredKeys) {
        if (k.reg == r) return k.name;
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
    const bool store = ModifierPending(kModStore);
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
        if (r == kFloorRegister && InInches(v) > kHighestFloor) Refuse(r, kMsgDimension);
        LoadX(r);
        if (store) SaveStoredValue(NameOf(r), r);
    }
    gPanel.gabAnnunciator[kAnnStored] = true;
}

void StoredValueDigit(int digit) {
    for (const auto& k : kStoredKeys) {
        if (k.digit != digit) continue;
        // The trig model has no footing.
        if (k.standardOnly && gMachine.giCalcModel != 0) return;
        KeyStoredValue(k.reg, k.word);
        return;
    }
}

}  // namespace jl
