/*
 * Solves a right triangle of rise, run, diagonal and pitch, with pitch held as the ratio rise /
 * run, from the two most recent of these values. Rise, Run, Diag and Pitch presses either store a
 * keyed value and record it in the triangle's entry history, recall a register, or solve for their
 * register. Solving pairs the newest entry with the previous or oldest one and fills in the other
 * registers through the shared X and Y registers. Repeated Pitch presses cycle the display through
 * inches per foot, degrees, percent grade and slope, and repeated Diag presses through the
 * diagonal, plumb and level angles. Rise and Run also share their entries with the arc solver, and
 * a Conv prefix sends Rise, Run and Diag to the rake wall, polygon and roof functions.
 */
#include "trade/right_angle.h"

#include <cmath>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/circles_arcs.h"
#include "trade/materials.h"
#include "trade/miter_polygon.h"
#include "trade/rafters.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

constexpr int16_t kShareUnits = kOperandUnitToX | kOperandUnitToY;

enum PitchFormat : int16_t { kInchesPerFoot = 0, kDegrees = 1, kPercentGrade = 2, kSlope = 3 };

// A computed run or rise is recorded for the arc solver as well.
void StoreComputed(int r) {
    // RecordEntry also stores X into r, so a solved rise or run is stored and becomes the newest
    // pending entry of the arc history.
    if (r == kRunReg || r == kRiseReg) {
        RecordEntry(gTrade.ArcHistory, r);
    } else {
        StoreX(r);
    }
}

void Hypotenuse(int p, int q, int into) {
    KeyOperateOn(p, q, static_cast<int16_t>(kOpHypotenuse | kShareUnits), false);
    StoreComputed(into);
}

// The other leg: sqrt(hypotenuse^2 - leg^2), 0 within the rounding tolerance.
void OtherLeg(int hypotenuse, int leg, int into) {
    KeyOperateOn(hypotenuse, leg, static_cast<int16_t>(kOpLeg | kShareUnits), false);
    StoreComputed(into);
}

// Relies on the metric length units lying between kMillimetre and kMetre in the unit order.
bool IsMetricLength(const DimValue& v) { return v.iUnit >= kMillimetre && v.iUnit <= kMetre; }

// pitch = rise / run. A run of 0 leaves the triangle without a pitch: the
// leg still shows, and a Pitch press on it raises "MATH".
void PitchFromRiseAndRun() {
    if (Reg(kRunReg).dValue == 0.0) {
        ClearRegister(kPitchReg);
        gTrade.gbPitchUndefined = true;
        return;
    }
    KeyOperateOn(kRiseReg, kRunReg, kOpDivide, false);
    StoreX(kPitchReg);
    gTrade.gbPitchUndefined = false;
    // gbPitchMetric is set only when both legs are metric and the pitch format is inches per foot;
    // KeyPitch then shows degrees instead.
    if (IsMetricLength(Reg(kRiseReg)) && IsMetricLength(Reg(kRunReg)) && gTrade.giPitchFormat == kInchesPerFoot) {
        gTrade.gbPitchMetric = true;
    }
}

// The row of the solver for two known registers; rows with the rise come
// first, then those with the run.
void SolveFrom(int first, int second) {
    auto known = [&](int r) { return first == r || second == r; };
    // Outside the rise branch, other is the known register that is not the run.
    const int other = first == kRiseReg || first == kRunReg ? second : first;
    if (known(kRiseReg)) {
        const int with = first == kRiseReg ? second : first;
        switch (with) {
            case kRunReg:
                Hypotenuse(kRiseReg, kRunReg, kDiagReg);
                PitchFromRiseAndRun();
                return;
            case kDiagReg:
                OtherLeg(kDiagReg, kRiseReg, kRunReg);
                PitchFromRiseAndRun();
                return;
            // Rise with pitch, for example rise 6 and pitch 0.5, gives run 12 and diagonal sqrt(36
            // + 144), about 13.416.
            default:   // the pitch
                gTrade.gbPitchUndefined = false;
                KeyOperateOn(kRiseReg, kPitchReg, kOpDivide, false);
                StoreComputed(kRunReg);
                Hypotenuse(kRiseReg, kRunReg, kDiagReg);
                return;
        }
    }
    if (known(kRunReg)) {
        if (other == kDiagReg) {
            // Run with diagonal gives rise = sqrt(diagonal^2 - run^2), and the pitch from the two
            // legs.
            OtherLeg(kDiagReg, kRunReg, kRiseReg);
            PitchFromRiseAndRun();
        } else {
            gTrade.gbPitchUndefined = false;
            // Run with pitch: rise = run x pitch, so run 12 at pitch 0.5 gives rise 6.
            KeyOperateOn(kRunReg, kPitchReg, kOpMultiply, false);
            StoreComputed(kRiseReg);
            Hypotenuse(kRiseReg, kRunReg, kDiagReg);
        }
        return;
    }
    // Pitch and diagonal: run = diagonal / sqrt(pitch^2 + 1), rise = run x pitch.
    gTrade.gbPitchUndefined = false;
    // For example, pitch 0.75 and diagonal 10 give sqrt(1.5625) = 1.25, run 10 / 1.25 = 8 and rise
    // 8 x 0.75 = 6.
    LoadX(kPitchReg);
    KeyOperate(kOpRootOfSquarePlusOne);
    CopyRegister(kX, kY);
    LoadX(kDiagReg);
    KeyOperate(kOpDivide);
    StoreComputed(kRunReg);
    KeyOperateOn(kRunReg, kPitchReg, kOpMultiply, false);
    StoreComputed(kRiseReg);
}

const char* WordOfFormat(int format) {
    switch (format) {
        case kPercentGrade: return "%GRD";
        case kSlope: return "SLP ";
        // Degrees and inches per foot both show "PTCH".
        default: return "PTCH";
    }
}

// Rise or Run: store, recall, or solve for the register.
void KeyLeg(int r, const char* word) {
    StoreOrRecall(r);
    if (PressWasEntered()) {
        CheckEnteredDimension(r, false);
        RecordEntry(gTrade.RightAngleHistory, r);
        // The entry goes into both histories so that either solver can use it.
        RecordEntry(gTrade.ArcHistory, r);
        SetLeftWord(word);
        return;
    }
    SetLeftWord(word);
    if (PressWasRecall()) return;
    // The triangle goes first, the arc solver when it cannot solve; after a
    // diameter was entered, the other way round.
    const bool arcPending = gTrade.ArcHistory.pending;
    if (gTrade.gbArcSolve) {
        SolveArc(r);
        if (gTrade.ArcHistory.pending) SolveRightAngle(r);
    } else {
        SolveRightAngle(r);
        if (gTrade.RightAngleHistory.pending) SolveArc(r);
    }
    // A run that came from a pending arc entry is a chord, so the word changes.
    if (r == kRunReg && arcPending && !gTrade.ArcHistory.pending) SetLeftWord("CORD");
}

}  // namespace

void SolveRightAngle(int a) {
    EntryHistory& h = gTrade.RightAngleHistory;
    // Loading a first means the display shows the register's current value when there is nothing
    // to solve.
    if (a != -1) LoadX(a);
    // A press on the newest entry shows that entry, since it is one of the known values.
    if (!h.pending || (a != -1 && a == h.newest)) return;
    const int first = h.newest;
    // A press on the previous entry pairs the newest with the oldest instead, so the register
    // asked for is not used as an input. Example: with oldest rise, previous run and newest
    // diagonal, a Run press solves from the diagonal and the rise.
    const int second = (a != -1 && a == h.previous) ? h.oldest : h.previous;
    if (first < 0 || second < 0) return;
    gTrade.gbPitchMetric = false;
    SolveFrom(first, second);
    // Later presses show the solved values until a new entry is recorded.
    h.pending = false;
    if (a != -1) LoadX(a);
}

double PitchRatioOfEntry(int r, bool conv, bool percent, int16_t& format) {
    const DimValue& v = X();
    const bool plain = v.iUnit == 0;
    if (plain && conv) {
        format = kSlope;
        return v.dValue;
    }
    if (plain && percent) {
        format = kPercentGrade;
        return v.dValue;
    }
    // The Conv modifier is cleared before a length or angle entry is read.
    ClearModifiers(kModConv);
    if (DimensionClass(v) == kLengthClass) {
        format = kInchesPerFoot;
        // A length is inches of rise per foot of run: 6 in gives 0.5.
        return InInches(v) / 12.0;
    }
    format = kDegrees;
    // An angle without a tangent leaves the register as it was.
    const double degrees = v.dValue;
    // A tangent exists except at odd multiples of 90 degrees: 0 and 180 pass, while 90 and 270
    // fail.
    const bool tangent = std::fabs(degrees) <= 1e15 && (std::fmod(degrees, 180.0) == 0.0 || std::fmod(degrees, 90.0) != 0.0);
    // Register r gets back the value held in Y before TanDegrees is called.
    if (!tangent) CopyRegister(kY, r);
    return TanDegrees(degrees);
}

const char* ShowPitchAs(double ratio, int format) {
    switch (format) {
        // A ratio of 0.5 shows as 6 in, 26.565 degrees, 50 % or 0.5.
        case kInchesPerFoot: SetXInchesPerFoot(ratio); break;
        case kDegrees: SetXDegrees(ArcTanDegrees(ratio)); break;
        case kPercentGrade: SetXPlain(ratio * 100.0); break;
        default: SetXPlain(ratio); break;
    }
    return WordOfFormat(format);
}

void KeyPitch() {
    // Read before StoreOrRecall, which may consume the modifiers.
    const bool conv = ModifierPending(kModConv);
    StoreOrRecall(kPitchReg);
    if (PressWasEntered()) {
        CheckEnteredDimension(kPitchReg, true);
        const DimValue entered = X();
        int16_t format = kDegrees;
        // X holds the ratio while RecordEntry stores it, so the pitch register always keeps rise /
        // run.
        SetXPlain(PitchRatioOfEntry(kPitchReg, conv, (gKey.giPressKind & kPressPercent) != 0, format));
        RecordEntry(gTrade.RightAngleHistory, kPitchReg);
        // The kept copy survives ClearTradeState and solves the next triangle.
        CopyRegister(kPitchReg, kKeptPitch);
        gTrade.giPitchFormat = format;
        gTrade.gbPitchMetric = false;
        gTrade.gbPitchUndefined = false;
        gTrade.gbArcSolve = false;
        // The next Pitch press starts its display cycle in the form that was entered.
        gKey.giKeyRepeat = format;
        // The display keeps the value as it was entered.
        X() = entered;
        SetLeftWord(WordOfFormat(format));
        return;
    }
    const bool recall = PressWasRecall();
    if (!recall) {
        SolveRightAngle(kPitchReg);
        if (gTrade.gbPitchUndefined) RaiseCalcError(kMsgMath);
    }
    // A first press, a Conv press or a recall restarts the cycle from the stored format (slope for
    // Conv); other repeats keep stepping giKeyRepeat.
    if (gKey.giKeyRepeat == 0 || conv || recall) {
        int16_t format = conv ? int16_t{kSlope} : gTrade.giPitchFormat;
        if (format == kInchesPerFoot && gTrade.gbPitchMetric) format = kDegrees;
        gKey.giKeyRepeat = format;
    }
    SetLeftWord(ShowPitchAs(Reg(kPitchReg).dValue, gKey.giKeyRepeat % 4));
}

void KeyRise() {
    MarkPrefixRun(kModConv);
    if (gKey.gbPrefixRun) {
        KeyRakeWall();
        return;
    }
    KeyLeg(kRiseReg, "RISE");
}

void KeyRun() {
    MarkPrefixRun(kModConv);
    if (gKey.gbPrefixRun) {
        KeyPolygon();
        return;
    }
    KeyLeg(kRunReg, "RUN ");
}

void KeyDiag() {
    MarkPrefixRun(kModConv);
    if (gKey.gbPrefixRun) {
        KeyRoof();
        return;
    }
    // Each press in a row advances through diagonal, plumb and level.
    switch (gKey.giKeyRepeat % 3) {
        case 0:
            StoreOrRecall(kDiagReg);
            SetLeftWord("DIAG");
            if (PressWasEntered()) {
                CheckEnteredDimension(kDiagReg, false);
                RecordEntry(gTrade.RightAngleHistory, kDiagReg);
                gTrade.gbArcSolve = false;
            } else if (!PressWasRecall()) {
                SolveRightAngle(kDiagReg);
            }
            return;
        case 1: {
            KeyOperateOn(kRiseReg, kDiagReg, kOpDivide | kOperandUnitToX, false);
            // Plumb = asin(rise / diagonal), for example asin(6 / 13.416), about 26.565 degrees.
            // It is kept in kStepReg for the next press.
            SetXDegrees(ArcSinDegrees(X().dValue));
            StoreX(kStepReg);
            SetLeftWord("PLMB");
            return;
        }
        default:
            // Level is the complement of the plumb angle stored by the previous press: 90 - 26.565
            // = 63.435 degrees.
            SetXDegrees(90.0 - Reg(kStepReg).dValue);
            SetLeftWord("LEVL");
            return;
    }
}

}  // namespace jl
