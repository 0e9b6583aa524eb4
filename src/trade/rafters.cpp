#include "trade/rafters.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/right_angle.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

// The phase a rake-wall press leaves when it showed the base height.
constexpr int16_t kPhaseRakeBase = 7;

bool IsLength(const DimValue& v) { return v.iDim == 1 && v.iUnit >= 1 && v.iUnit <= kLastLengthUnit; }

// Results shown in a unit of their own are not adjusted at the end of the key.
void KeepShownUnit() { ClearModifiers(kModResultUnit | kModSameFamily); }

// The run of the second roof plane: rise / irregular pitch, or rise / pitch
// on a regular corner (where it equals the run), 0 when that pitch is 0.
void ComputeIrregularRun() {
    const int by = Reg(kIrregularPitchReg).dValue != 0.0 ? int{kIrregularPitchReg} : int{kPitchReg};
    if (Reg(by).dValue == 0.0) {
        Reg(kIrregularRunReg) = Reg(kRiseReg);
        Reg(kIrregularRunReg).dValue = 0.0;
        return;
    }
    KeyOperateOn(kRiseReg, by, kOpDivide, false);
    StoreX(kIrregularRunReg);
}

// X = sqrt(run^2 + irregular run^2 + rise^2).
void HipLength() {
    KeyOperateOn(kRunReg, kIrregularRunReg, kOpHypotenuse, false);
    CopyRegister(kRiseReg, kY);
    KeyOperate(kOpHypotenuse);
}

// X = arctan(run / irregular run) in degrees; "MATH" when the irregular run is 0.
void RunAngleDegrees() {
    KeyOperateOn(kRunReg, kIrregularRunReg, kOpDivide, false);
    SetXDegrees(ArcTanDegrees(X().dValue));
}

// Stores or recalls the irregular pitch with the entry rules of Pitch; a
// value entered stays on the display, otherwise the irregular pitch (the
// pitch on a regular corner) is shown in its format.
void StoreOrRecallIrregularPitch(bool conv) {
    const bool percent = gKey.gbPercentResult;
    StoreOrRecall(kIrregularPitchReg);
    if (PressWasEntered()) {
        CheckEnteredDimension(kIrregularPitchReg, true);
        const DimValue entered = X();
        int16_t format = 1;
        SetXPlain(PitchRatioOfEntry(kIrregularPitchReg, conv, percent, format));
        StoreX(kIrregularPitchReg);
        gTrade.giIrregularPitchFormat = format;
        X() = entered;
        return;
    }
    if (Reg(kIrregularPitchReg).dValue != 0.0) {
        ShowPitchAs(Reg(kIrregularPitchReg).dValue, gTrade.giIrregularPitchFormat);
    } else {
        ShowPitchAs(Reg(kPitchReg).dValue, gTrade.giPitchFormat);
    }
}

std::string NumberedWord(const char* prefix, int n) {
    if (n < 0 || n > 99) return "    ";
    char word[16];
    std::snprintf(word, sizeof word, "%s%2d", prefix, n);
    return word;
}

void JackSpacing() {
    const double irregular = Reg(kIrregularPitchReg).dValue;
    const double main = Reg(kPitchReg).dValue;
    LoadX(kOnCentreReg);
    bool aligned = false;
    if (irregular != 0.0 && gPrefs.gbIsRafterAlignmentDifferent) {
        const double mine = gKey.gbPrefixRun ? irregular : main;
        const double other = gKey.gbPrefixRun ? main : irregular;
        // The flatter side spaces its jacks closer so that both sides meet
        // the hip at the same points.
        if (mine < other && other != 0.0) {
            X().dValue *= mine / other;
            aligned = true;
        }
    }
    if (!aligned) gPanel.gabAnnunciator[kAnnStored] = true;
    StoreX(kWorkReg54);
    SetLeftWord(gKey.gbPrefixRun ? "IJOC" : "JKOC");
}

// First press of a jack sequence: the base rafter, the starting length and
// the spacing.
void StartJacks() {
    gTrade.gbJacksDone = false;
    SolveRightAngle(-1);
    ComputeIrregularRun();
    if (gKey.gbPrefixRun && Reg(kIrregularPitchReg).dValue != 0.0) {
        // The irregular common rafter: rise x sqrt(1 / irregular pitch^2 + 1).
        LoadX(kIrregularPitchReg);
        KeyOperate(kOpReciprocal);
        KeyOperate(kOpRootOfSquarePlusOne);
        CopyRegister(kX, kY);
        LoadX(kRiseReg);
        KeyOperate(kOpMultiply);
    } else {
        LoadX(kDiagReg);
    }
    X().dValue = std::fabs(X().dValue);
    StoreX(kLastKeyed);
    if (gPrefs.gbIsRafterAscending) X().dValue = 0.0;
    StoreX(kStepReg);
    JackSpacing();
}

// The difference in length of neighbouring jacks into X; false when its
// divisor is 0.
bool JackIncrement() {
    const bool irregular = gKey.gbPrefixRun;
    const int divisor = irregular ? kRunReg : kIrregularRunReg;
    if (Reg(divisor).dValue == 0.0) return false;
    KeyOperateOn(irregular ? kLastKeyed : kDiagReg, kWorkReg54, kOpMultiply, false);
    CopyRegister(divisor, kY);
    KeyOperate(kOpDivide);
    X().dValue = std::fabs(X().dValue);
    return true;
}

// The cuts of the base rafter after the sequence, then the other side.
void JackCuts() {
    switch (gKey.giKeyRepeat) {
        case 1:
            KeyOperateOn(kRiseReg, kLastKeyed, kOpDivide | kOperandUnitToX, false);
            SetXDegrees(ArcSinDegrees(X().dValue));
            StoreX(kStepReg);
            SetLeftWord("PLMB");
            return;
        case 2:
            SetXDegrees(90.0 - Reg(kStepReg).dValue);
            SetLeftWord("LEVL");
            return;
        case 3:
            RunAngleDegrees();
            if (gKey.gbPrefixRun) X().dValue = 90.0 - X().dValue;
            SetLeftWord("CHK1");
            return;
        default:
            if (Reg(kIrregularPitchReg).dValue != 0.0 || gKey.gbPrefixRun) gKey.gbPrefixRun = !gKey.gbPrefixRun;
            gKey.giKeyRepeat = 0;
            StartJacks();
            return;
    }
}

void JackStep() {
    const char* prefix = gKey.gbPrefixRun ? "IJ" : "JK";
    const DimValue base = Reg(kLastKeyed);
    if (!IsLength(base)) {
        // No rafter to step along: 0, and the sequence ends at its first jack.
        SetXPlain(0.0);
        if (gKey.giKeyRepeat == 1) {
            SetLeftWord("INCR");
            return;
        }
        SetLeftWord(NumberedWord(prefix, gKey.giKeyRepeat - 1));
        gTrade.gbJacksDone = true;
        gKey.giKeyRepeat = 0;
        return;
    }
    const bool found = JackIncrement();
    DimValue increment = X();
    if (!found) increment = DimValue{0.0, base.iDim, base.iUnit, 0, -1, false};
    if (gKey.giKeyRepeat == 1) {
        // Without an increment the shown value stays.
        if (!found) LoadX(DisplayRegister());
        SetLeftWord("INCR");
        return;
    }
    const bool ascending = gPrefs.gbIsRafterAscending;
    const bool ended = NextInSequence(increment, ascending, base);
    SetLeftWord(NumberedWord(prefix, gKey.giKeyRepeat - 1));
    if (ended) {
        X() = base;
        if (!ascending) X().dValue = 0.0;
        gTrade.gbJacksDone = true;
        gKey.giKeyRepeat = 0;
    } else {
        LoadX(kStepReg);
        ConvertUnit(kX, base.iUnit);
    }
}

}  // namespace

void KeyIrregularPitch() {
    StoreOrRecallIrregularPitch(ModifierPending(kModConv));
    SetLeftWord("IPCH");
    ClearModifiers(kModConv);
    // The next Hip/V starts at its first step.
    gKey.giLastKey = kNeverRepeat;
}

void KeyHipValley() {
    if (ModifierPending(kModConv | kModRcl | kModStore)) {
        KeyIrregularPitch();
        return;
    }
    if (ModifierPending(kModFresh) || gKey.gbPercentResult) {
        // A keyed value is the irregular pitch, and the hip follows at once.
        StoreOrRecallIrregularPitch(false);
        gKey.giKeyRepeat = 0;
    }
    const bool irregular = Reg(kIrregularPitchReg).dValue != 0.0;
    int step = gKey.giKeyRepeat % 6;
    // A regular corner has one cheek cut: its fourth step shows the pitch.
    if (step == 4 && !irregular) step = 5;
    switch (step) {
        case 0:
            SolveRightAngle(-1);
            ComputeIrregularRun();
            HipLength();
            SetLeftWord(irregular ? "IH/V" : " H/V");
            return;
        case 1:
            SolveRightAngle(-1);
            ComputeIrregularRun();
            HipLength();
            StoreX(kStepReg);
            KeyOperateOn(kRiseReg, kStepReg, kOpDivide | kOperandUnitToX, false);
            SetXDegrees(ArcSinDegrees(X().dValue));
            StoreX(kStepReg);
            SetLeftWord("PLMB");
            return;
        case 2:
            SetXDegrees(90.0 - Reg(kStepReg).dValue);
            SetLeftWord("LEVL");
            return;
        case 3:
            RunAngleDegrees();
            X().dValue = 90.0 - X().dValue;
            SetLeftWord("CHK1");
            return;
        case 4:
            // 90 - (90 - arctan(run / irregular run)).
            RunAngleDegrees();
            SetLeftWord("CHK2");
            return;
        default:
            SetXInchesPerFoot(irregular ? Reg(kIrregularPitchReg).dValue : Reg(kPitchReg).dValue);
            SetLeftWord("IPCH");
            return;
    }
}

void KeyJack() {
    MarkPrefixRun(kModConv);
    if (ModifierPending(kModRcl)) {
        JackSpacing();
        gKey.giLastKey = kNeverRepeat;
        return;
    }
    if (gKey.giKeyRepeat == 0) {
        StartJacks();
    } else if (gTrade.gbJacksDone) {
        JackCuts();
    } else {
        JackStep();
    }
    KeepShownUnit();
}

void KeyRakeWall() {
    if (gKey.giKeyRepeat == 0) {
        gTrade.gbRakeDone = false;
        const bool recall = ModifierPending(kModRcl);
        StoreOrRecall(kRakeBaseReg);
        SetLeftWord("BASE");
        if (PressWasEntered()) {
            if (!IsLength(Reg(kRakeBaseReg))) {
                CopyRegister(kY, kRakeBaseReg);
                RaiseCalcError(kMsgDimension);
            }
        }
        if (PressWasEntered() || recall || Reg(kRakeBaseReg).dValue != 0.0) {
            gKey.giKeyPhase = kPhaseRakeBase;
            return;
        }
    }
    int count = gKey.giKeyRepeat;
    if (gKey.giPrevKeyPhase == kPhaseRakeBase) count = 0;
    if (count == 1 && gTrade.gbRakeDone) {
        SetXDegrees(ArcTanDegrees(Reg(kPitchReg).dValue));
        SetLeftWord("RW  ");
        return;
    }
    const bool ascending = gPrefs.gbIsRakeAscending;
    if (count == 0 || (count == 2 && gTrade.gbRakeDone)) {
        gTrade.gbRakeDone = false;
        gKey.giKeyRepeat = 0;
        SolveRightAngle(-1);
        CopyRegister(kRiseReg, kStepReg);
        if (ascending) Reg(kStepReg).dValue = 0.0;
        LoadX(kOnCentreReg);
        gPanel.gabAnnunciator[kAnnStored] = true;
        SetLeftWord("RWOC");
        // The stored spacing shows in its own unit, whatever the solve computed.
        KeepShownUnit();
        return;
    }
    const DimValue& run = Reg(kRunReg);
    const DimValue rise = Reg(kRiseReg);
    if ((IsPlain(run) && run.dValue != 0.0) || (IsPlain(rise) && rise.dValue != 0.0)) RaiseCalcError(kMsgDimension);
    KeyOperateOn(kPitchReg, kOnCentreReg, kOpMultiply, false);
    const DimValue step = X();
    const bool ended = NextInSequence(step, ascending, rise);
    LoadX(kStepReg);
    if (ended) {
        // The end shows the base height alone.
        X().dValue = 0.0;
        gTrade.gbRakeDone = true;
        gKey.giKeyRepeat = 0;
        SetLeftWord("BASE");
    } else {
        SetLeftWord(count < 100 ? NumberedWord("RW", count) : std::string("RW X"));
    }
    ConvertUnit(kX, rise.iUnit);
    CopyRegister(kRakeBaseReg, kY);
    vfnAddOrSubtract(1);
    KeepShownUnit();
}

}  // namespace jl
