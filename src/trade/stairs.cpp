#include "trade/stairs.h"

#include <algorithm>
#include <cmath>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/arithmetic.h"
#include "numbers/formatting.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/stored_values.h"
#include "trade/right_angle.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

constexpr int kRiserCountReg = kWorkReg54;
constexpr int kRiserHeightReg = kLastKeyed;

// The rise when it is known (or carries a unit), else the run.
int ReferenceRegister() {
    const DimValue& rise = Reg(kRiseReg);
    return rise.dValue != 0.0 || rise.iUnit != 0 ? kRiseReg : kRunReg;
}

// Stair lengths: whole millimetres for a metric reference, decimal inches
// for decimal feet or inches, inches and fractions otherwise.
int16_t StairUnit() {
    const int16_t unit = Reg(ReferenceRegister()).iUnit;
    if (unit >= kMillimetre && unit <= kMetre) return kMillimetre;
    if (unit == kDecimalFeet || unit == kDecimalInch) return kDecimalInch;
    return kInchFraction;
}

// X into the stair unit, rounded to a whole number (plain or metric) or to
// the current fraction of an inch, halves away from zero.
void StairRound() {
    ConvertUnit(kX, StairUnit());
    DimValue& x = X();
    if (IsPlain(x) || IsMetricUnit(x.iUnit)) {
        x.dValue = std::round(x.dValue);
    } else {
        const double d = AccuracyDenominator();
        x.dValue = std::round(x.dValue * d) / d;
    }
}

// X exceeds (sign 1) or falls short of (sign -1) the value in register r.
bool Beyond(int r, int sign) {
    CopyRegister(r, kY);
    ConvertUnit(kY, X().iUnit);
    const double difference = X().dValue - Y().dValue;
    return sign > 0 ? difference > 1e-9 : difference < -1e-9;
}

void ShowStored(int r, const char* word) {
    LoadX(r);
    gPanel.gabAnnunciator[kAnnStored] = true;
    SetLeftWord(word);
}

void SetXCount(int r) {
    LoadX(r);
    SetLeftWord(r == kRiserCountReg ? "RSRS" : "TRDS");
}

// X = register a x register b.
void Product(int a, int b) {
    LoadX(a);
    CopyRegister(b, kY);
    KeyOperate(kOpMultiply);
}

void ToReferenceUnit() { ConvertUnit(kX, Reg(ReferenceRegister()).iUnit); }

// X = rise / risers, rounded, into register 55.
void RiserHeight() {
    LoadX(kRiseReg);
    CopyRegister(kRiserCountReg, kY);
    KeyOperate(kOpDivide);
    StairRound();
    StoreX(kRiserHeightReg);
}

void FirstPress() {
    const bool limited = gKey.gbPrefixRun;
    SolveRightAngle(-1);
    const DimValue& rise = Reg(kRiseReg);
    const DimValue& run = Reg(kRunReg);
    if ((IsPlain(rise) && rise.dValue != 0.0) || (IsPlain(run) && run.dValue != 0.0)) {
        RaiseCalcError(kMsgDimension);
    }
    const bool riseKnown = rise.dValue != 0.0;
    if (riseKnown) {
        KeyOperateOn(kRiseReg, kRiserReg, kOpDivide, false);
    } else if (run.dValue == 0.0) {
        gKey.giLastKey = kNeverRepeat;
        RaiseCalcError(kMsgNone);
    } else {
        KeyOperateOn(kRunReg, kTreadReg, kOpDivide, false);
        if (limited) {
            // Treads no shorter than desired: one riser more when they are.
            const double n = std::max(1.0, std::round(X().dValue));
            LoadX(kRunReg);
            Y() = DimValue{n, 0, 0, 0, -1, false};
            KeyOperate(kOpDivide);
            StairRound();
            SetXPlain(Beyond(kTreadReg, -1) ? n : n + 1.0);
        } else {
            X().dValue += 1.0;
        }
    }
    StairRound();
    // A stair has at least one riser.
    SetXPlain(std::max(1.0, std::trunc(X().dValue)));
    StoreX(kRiserCountReg);
    bool stored = false;
    if (riseKnown) {
        RiserHeight();
        if (limited && Beyond(kRiserReg, 1)) {
            Reg(kRiserCountReg).dValue += 1.0;
            RiserHeight();
        }
    } else {
        LoadX(kRiserReg);
        StoreX(kRiserHeightReg);
        stored = true;
    }
    if (Beyond(kRiserReg, 1)) gPanel.gabAnnunciator[kAnnWarning] = true;
    LoadX(kRiserHeightReg);
    gPanel.gabAnnunciator[kAnnStored] = stored;
    SetLeftWord("R-HT");
}

// Count x size - total, in the stair unit; 0 when the total is 0.
void Overage(int count, int size, int total, const char* word) {
    if (Reg(total).dValue == 0.0) {
        LoadX(size);
        X().dValue = 0.0;
    } else {
        Product(size, count);
        CopyRegister(total, kY);
        vfnAddOrSubtract(0);
        ConvertUnit(kX, StairUnit());
    }
    SetLeftWord(word);
}

void TreadWidth() {
    LoadX(kRiserCountReg);
    X().dValue -= 1.0;
    StoreX(kTreadCountReg);
    const bool stored = Reg(kRunReg).dValue == 0.0;
    if (stored) {
        LoadX(kTreadReg);
    } else {
        LoadX(kRunReg);
        CopyRegister(kTreadCountReg, kY);
        KeyOperate(kOpDivide);
        StairRound();
    }
    StoreX(kTreadWidthReg);
    if (Beyond(kTreadReg, -1)) gPanel.gabAnnunciator[kAnnWarning] = true;
    LoadX(kTreadWidthReg);
    gPanel.gabAnnunciator[kAnnStored] = stored;
    SetLeftWord("T-WD");
}

// The entered total with STORED lit, or count x size in the reference unit.
void Total(int total, int count, int size, const char* word) {
    if (Reg(total).dValue != 0.0) {
        ShowStored(total, word);
        return;
    }
    Product(size, count);
    ToReferenceUnit();
    SetLeftWord(word);
}

void FurtherPress(int count) {
    switch (count) {
        case 1: SetXCount(kRiserCountReg); return;
        case 2: Overage(kRiserCountReg, kRiserHeightReg, kRiseReg, "R+/-"); return;
        case 3: TreadWidth(); return;
        case 4: SetXCount(kTreadCountReg); return;
        case 5: Overage(kTreadCountReg, kTreadWidthReg, kRunReg, "T+/-"); return;
        case 6:
            // Stairwell opening: (headroom + floor) x tread / riser.
            LoadX(kHeadroom);
            CopyRegister(kFloorReg, kY);
            vfnAddOrSubtract(1);
            CopyRegister(kTreadWidthReg, kY);
            KeyOperate(kOpMultiply);
            CopyRegister(kRiserHeightReg, kY);
            KeyOperate(kOpDivide);
            ToReferenceUnit();
            SetLeftWord("OPEN");
            return;
        case 7:
            KeyOperateOn(kRiserHeightReg, kTreadWidthReg, kOpHypotenuse, false);
            CopyRegister(kTreadCountReg, kY);
            KeyOperate(kOpMultiply);
            ToReferenceUnit();
            SetLeftWord("STRG");
            return;
        case 8: {
            KeyOperateOn(kRiserHeightReg, kTreadWidthReg, kOpDivide, false);
            const double slope = X().dValue;
            KeyOperateOn(kRiserReg, kTreadReg, kOpDivide, false);
            if (slope > 1.1 * X().dValue) gPanel.gabAnnunciator[kAnnWarning] = true;
            SetXDegrees(ArcTanDegrees(slope));
            SetLeftWord("INCL");
            return;
        }
        case 9: Total(kRunReg, kTreadCountReg, kTreadWidthReg, "RUN "); return;
        case 10: Total(kRiseReg, kRiserCountReg, kRiserHeightReg, "RISE"); return;
        case 11: ShowStored(kRiserReg, "R-HT"); return;
        case 12: ShowStored(kTreadReg, "T-WD"); return;
        case 13: ShowStored(kHeadroom, "HDRM"); return;
        default: ShowStored(kFloorReg, "FLOR"); return;
    }
}

}  // namespace

void KeyStair() {
    if (ModifierPending(kModStore | kModRcl)) {
        KeyStoredValue(kRiserReg, "R-HT");
        return;
    }
    MarkPrefixRun(kModConv);
    const int count = gKey.giKeyRepeat % 15;
    if (count == 0) {
        FirstPress();
    } else {
        FurtherPress(count);
    }
    // Stair results keep the units chosen here.
    ClearModifiers(kModResultUnit | kModSameFamily);
}

}  // namespace jl
