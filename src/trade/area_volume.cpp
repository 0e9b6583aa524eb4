// Length, Width and Height: the room's dimensions and what follows from them.
#include <initializer_list>

#include "display/panel.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/materials.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

// A length has dimension 1 and a unit in the range 1 to kLastLengthUnit.
bool IsLength(const DimValue& v) { return v.iDim == 1 && v.iUnit >= 1 && v.iUnit <= kLastLengthUnit; }

// A plain dimension becomes a length in `unit`.
void AsLength(int r, int16_t unit) {
    DimValue& v = Reg(r);
    // Only plain values change; a unit below 1, such as an unset room unit of -1, leaves the
    // register as it is.
    if (!IsPlain(v) || unit < 1) return;
    v.iUnit = unit;
    v.iDim = kLengthDim;
    // Feet units scale the magnitude by FeetScale for the length dimension.
    if (IsFeetUnit(unit)) v.dValue *= FeetScale(kLengthDim);
}

// X = the product of the registers, in the default unit of its dimension
// unless every dimensioned factor is of one unit family.
void Product(std::initializer_list<int> factors) {
    ProductUnits units;
    bool first = true;
    for (int r : factors) {
        if (first) {
            // The first factor is loaded into X; each later one is copied into Y and multiplied
            // in, with its units noted for the final request.
            LoadX(r);
            first = false;
            continue;
        }
        CopyRegister(r, kY);
        MultiplyNoting(units);
    }
    RequestProductUnit(units);
}

// X = 2 (L + W).
void Perimeter() {
    KeyOperateOn(kLengthReg, kWidthReg, kOpAdd, false);
    // The sum L + W from KeyOperateOn is doubled in place in X.
    X().dValue *= 2.0;
}

bool LengthOrWidthZero() { return Reg(kLengthReg).dValue == 0.0 || Reg(kWidthReg).dValue == 0.0; }

// Stores or recalls a room dimension; a first length entered sets the room
// unit. With Rcl the cycle starts over.
void StoreOrRecallRoom(int r, bool setsRoomUnit) {
    // Read before StoreOrRecall runs, so the repeat reset below follows the Rcl pending at this
    // press.
    const bool recall = ModifierPending(kModRcl);
    StoreOrRecall(r);
    CheckEnteredDimension(r, false);
    const DimValue& v = Reg(r);
    // Only a freshly entered length sets the room unit, only from Length or Width, and only while
    // the room unit is still unset (-1).
    if (PressWasEntered() && setsRoomUnit && gTrade.giRoomUnit == -1 && IsLength(v)) gTrade.giRoomUnit = v.iUnit;
    if (recall) gKey.giKeyRepeat = 0;
}

void ShowRegister(int r, const char* word) {
    LoadX(r);
    SetLeftWord(word);
}

}  // namespace

void ApplyRoomUnit(bool height) {
    int16_t unit = gTrade.giRoomUnit;
    // With no room unit set, an entered height length supplies the unit for the other dimensions.
    if (unit == -1 && height && IsLength(Reg(kHeightReg))) unit = Reg(kHeightReg).iUnit;
    AsLength(kLengthReg, unit);
    AsLength(kWidthReg, unit);
    if (height) AsLength(kHeightReg, unit);
}

void KeyLength() {
    MarkPrefixRun(kModConv);
    // Block mode is decided on the first press of a run and kept through its repeats.
    if (gKey.giKeyRepeat == 0) gTrade.gbBlockMode = gKey.gbPrefixRun;
    if (gTrade.gbBlockMode) {
        KeyBlock();
        return;
    }
    StoreOrRecallRoom(kLengthReg, true);
    SetLeftWord("LNTH");
}

void KeyWidth() {
    MarkPrefixRun(kModConv);
    if (gKey.gbPrefixRun) {
        KeyFooting();
        return;
    }
    StoreOrRecallRoom(kWidthReg, true);
    ApplyRoomUnit(false);
    // The presses cycle WDTH, AREA, SQUP, PER, LNTH; the seventh press has repeat 6, and 6 % 5 = 1
    // shows AREA.
    switch (gKey.giKeyRepeat % 5) {
        case 0: ShowRegister(kWidthReg, "WDTH"); return;
        case 1:
            Product({kLengthReg, kWidthReg});
            SetLeftWord("AREA");
            return;
        case 2:
            // A zero length or width gives a plain 0 instead of a computed result.
            if (LengthOrWidthZero()) {
                SetXPlain(0.0);
            } else {
                KeyOperateOn(kLengthReg, kWidthReg, kOpHypotenuse, false);
            }
            SetLeftWord("SQUP");
            return;
        case 3:
            if (LengthOrWidthZero()) {
                SetXPlain(0.0);
            } else {
                Perimeter();
            }
            SetLeftWord("PER ");
            return;
        default: ShowRegister(kLengthReg, "LNTH"); return;
    }
}

void KeyHeight() {
    MarkPrefixRun(kModConv);
    if (gKey.gbPrefixRun) {
        KeyDrywall();
        return;
    }
    StoreOrRecallRoom(kHeightReg, false);
    ApplyRoomUnit(true);
    // The presses cycle HGHT, VOL, WALL, ROOM, LNTH, WDTH.
    switch (gKey.giKeyRepeat % 6) {
        case 0: ShowRegister(kHeightReg, "HGHT"); return;
        case 1:
            Product({kLengthReg, kWidthReg, kHeightReg});
            SetLeftWord("VOL ");
            return;
        case 2:
        case 3: {
            // The wall area 2 (L + W) x H; the room adds the floor L x W.
            Perimeter();
            // The perimeter is parked in a register so Product can take it as a factor.
            StoreX(kLastKeyed);
            Product({kLastKeyed, kHeightReg});
            if (gKey.giKeyRepeat % 6 == 3) {
                const DimValue wall = X();
                // Both modifiers are read before the floor product and the sum; afterwards the
                // result-unit modifier is set again when it was pending, and same-family is
                // cleared when result-unit was pending and same-family was not.
                const bool requested = ModifierPending(kModResultUnit);
                const bool sameFamily = ModifierPending(kModSameFamily);
                Product({kLengthReg, kWidthReg});
                // The floor area goes to Y and the saved wall area back to X before they are
                // combined.
                CopyRegister(kX, kY);
                X() = wall;
                vfnAddOrSubtract(1);
                if (requested && !sameFamily) ClearModifiers(kModSameFamily);
                if (requested) SetModifiers(kModResultUnit);
                SetLeftWord("ROOM");
            } else {
                SetLeftWord("WALL");
            }
            return;
        }
        case 4: ShowRegister(kLengthReg, "LNTH"); return;
        default: ShowRegister(kWidthReg, "WDTH"); return;
    }
}

}  // namespace jl
