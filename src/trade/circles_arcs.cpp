#include "trade/circles_arcs.h"

#include <cmath>
#include <string>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

constexpr int kArcRiseReg = kWorkReg54;    // segment rise kept for the arched wall
constexpr int kStudCountReg = kLastKeyed;  // arched-wall stud counter
constexpr double kPi = kCalculatorPi;
constexpr int16_t kShareUnits = kOperandUnitToX | kOperandUnitToY;

bool IsLength(const DimValue& v) { return v.iDim == 1 && v.iUnit >= 1 && v.iUnit <= kLastLengthUnit; }
bool IsArcLength(const DimValue& v) { return IsLength(v); }

// The magnitude of register r in the unit of `like` (as it is when either
// has no unit).
double ValueIn(int r, const DimValue& like) {
    CopyRegister(r, kY);
    if (Y().iUnit != 0 && like.iUnit != 0 && IsLength(like)) ConvertUnit(kY, like.iUnit);
    return Y().dValue;
}

// A length of `value` in the unit of `like`.
DimValue LengthLike(double value, const DimValue& like) {
    CheckFinite(value);
    if (like.iUnit == 0) return DimValue{value, 0, 0, 0, -1, false};
    return DimValue{value, kLengthDim, like.iUnit, 0, -1, false};
}

// A plain number paired with a length takes its unit, in its register.
void ShareUnits(int p, int q) { KeyOperateOn(p, q, static_cast<int16_t>(kOpNothing | kShareUnits), false); }

// A computed chord or rise, recorded for the triangle keys.
void StoreComputed(int r, const DimValue& v) {
    X() = v;
    RecordEntry(gTrade.RightAngleHistory, r);
}

double SquareRootOrMath(double v) {
    if (v < 0.0) {
        if (v <= -0.0001) RaiseCalcError(kMsgMath);
        return 0.0;
    }
    return std::sqrt(v);
}

// The central angle in degrees of the arc in register 23: an angle as it
// is, a length by the diameter.
double ArcAngle() {
    const DimValue& arc = Reg(kArcReg);
    double theta = arc.dValue;
    if (IsArcLength(arc)) {
        const double d = ValueIn(kDiameterReg, arc);
        if (d == 0.0) RaiseCalcError(kMsgMath);
        theta = arc.dValue * 360.0 / (kPi * d);
    }
    gTrade.gbArcOver180 = theta > 180.0;
    return theta;
}

// The arc angle from chord, rise and diameter (all in the diameter's unit).
void ArcAngleFrom(double c, double h, double d) {
    if (d == 0.0 || c / d > 1.0) return;
    double theta = 2.0 * ArcSinDegrees(c / d);
    if (d - 2.0 * h < 0.0) theta = 360.0 - theta;
    Reg(kArcReg) = DimValue{theta, 0, 0, 0, -1, false};
    gTrade.gbArcOver180 = theta > 180.0;
    gTrade.ArcHistory.pending = false;
}

void SolveChordAndRise() {
    ShareUnits(kRunReg, kRiseReg);
    const DimValue rise = Reg(kRiseReg);
    const double h = rise.dValue;
    const double c = ValueIn(kRunReg, rise);
    if (h == 0.0) RaiseCalcError(kMsgMath);
    const double d = (c * c + 4.0 * h * h) / (4.0 * h);
    Reg(kDiameterReg) = LengthLike(d, rise.iUnit != 0 ? rise : Reg(kRunReg));
    ArcAngleFrom(c, h, d);
}

void SolveChordAndArc() {
    if (IsArcLength(Reg(kArcReg))) return;
    const DimValue chord = Reg(kRunReg);
    const double theta = Reg(kArcReg).dValue;
    // No circle has a chord under a whole turn (or under no arc at all).
    if (std::fmod(theta / 2.0, 180.0) == 0.0) RaiseCalcError(kMsgMath);
    const double d = chord.dValue / SinDegrees(theta / 2.0);
    Reg(kDiameterReg) = LengthLike(d, chord);
    StoreComputed(kRiseReg, LengthLike(d / 2.0 * (1.0 - CosDegrees(theta / 2.0)), chord));
    gTrade.gbArcOver180 = theta > 180.0;
    gTrade.ArcHistory.pending = false;
}

void SolveChordAndDiameter() {
    ShareUnits(kDiameterReg, kRunReg);
    const DimValue diameter = Reg(kDiameterReg);
    const double d = diameter.dValue;
    const double c = ValueIn(kRunReg, diameter);
    const double h = (d - SquareRootOrMath(d * d - c * c)) / 2.0;
    StoreComputed(kRiseReg, LengthLike(h, diameter));
    ArcAngleFrom(c, h, d);
}

void SolveRiseAndArc() {
    if (IsArcLength(Reg(kArcReg))) return;
    const DimValue rise = Reg(kRiseReg);
    const double h = rise.dValue;
    const double theta = Reg(kArcReg).dValue;
    const double fall = 1.0 - CosDegrees(theta / 2.0);
    if (fall == 0.0) RaiseCalcError(kMsgMath);
    const double d = 2.0 * h / fall;
    Reg(kDiameterReg) = LengthLike(d, rise);
    StoreComputed(kRunReg, LengthLike(2.0 * SquareRootOrMath(h * (d - h)), rise));
    gTrade.gbArcOver180 = theta > 180.0;
    gTrade.ArcHistory.pending = false;
}

void SolveRiseAndDiameter() {
    ShareUnits(kDiameterReg, kRiseReg);
    const DimValue diameter = Reg(kDiameterReg);
    const double d = diameter.dValue;
    const double h = ValueIn(kRiseReg, diameter);
    if (d - h < 0.0) RaiseCalcError(kMsgMath);
    const double c = 2.0 * std::sqrt(h * (d - h));
    StoreComputed(kRunReg, LengthLike(c, diameter));
    ArcAngleFrom(c, h, d);
}

void SolveDiameterAndArc() {
    const DimValue diameter = Reg(kDiameterReg);
    const double d = diameter.dValue;
    if (d == 0.0) return;
    const double half = ArcAngle() / 2.0;
    StoreComputed(kRiseReg, LengthLike(d / 2.0 * (1.0 - CosDegrees(half)), diameter));
    StoreComputed(kRunReg, LengthLike(d * SinDegrees(half), diameter));
    gTrade.ArcHistory.pending = false;
}

// Diameter d, angle theta of the arc in register 23 (d in the arc length's
// unit when the arc is a length, else the diameter's own).
struct Circle {
    DimValue unit;   // the unit results are shown in
    double d;
    double theta;
};

Circle CircleOfArc() {
    const DimValue arc = Reg(kArcReg);
    const DimValue unit = IsArcLength(arc) ? arc : Reg(kDiameterReg);
    Circle circle{unit, ValueIn(kDiameterReg, unit), 0.0};
    circle.theta = ArcAngle();
    return circle;
}

void ShowLength(double value, const DimValue& unit, const char* word) {
    X() = LengthLike(value, unit);
    SetLeftWord(word);
}

void ShowArea(double value, const DimValue& unit, const char* word) {
    // The magnitude is in the square of the unit's storage (square inches
    // for square feet), as an area of that unit holds it.
    X() = LengthLike(value, unit);
    if (X().iUnit != 0) X().iDim = kAreaDim;
    // The preferred area unit when one is set; else the unit stays.
    RequestProductUnit(ProductUnits{true, true});
    SetLeftWord(word);
}

// The segment rise, and the area parts of the arc's circle.
double SegmentRise(const Circle& c) { return c.d / 2.0 * (1.0 - CosDegrees(c.theta / 2.0)); }
double SectorArea(const Circle& c) { return kPi * c.d * c.d / 4.0 * c.theta / 360.0; }

// The arched wall: studs on centre along the chord from its middle. False
// when the sequence ended at once (the step table shows the arc again).
bool ArchedWallStep(const Circle& c) {
    Reg(kStudCountReg).dValue += 1.0;
    const double n = Reg(kStudCountReg).dValue;
    const double x = n * ValueIn(kOnCentreReg, c.unit);
    const double r = c.d / 2.0;
    const double h = ValueIn(kArcRiseReg, c.unit);
    const double root = r * r - x * x;
    const double y = h + (root < 0.0 ? 0.0 : std::sqrt(root)) - r;
    if (y < 0.0) {
        gTrade.gbArchedWall = false;
        gKey.giKeyRepeat = 0;
        return false;
    }
    const double height = gPrefs.gbIsArchStudInside ? y : h + ValueIn(kRakeBaseReg, c.unit) - y;
    ShowLength(std::fabs(height), c.unit, ("AW" + std::to_string(static_cast<long>(n))).c_str());
    if (y == 0.0) {
        gTrade.gbArchedWall = false;
        gKey.giKeyRepeat = 6;
    }
    return true;
}

void StartArchedWall() {
    const DimValue diameter = Reg(kDiameterReg);
    if (gTrade.gbArcOver180 || !IsLength(diameter) || Reg(kOnCentreReg).dValue == 0.0) {
        gKey.giKeyRepeat = 0;
        return;
    }
    const Circle c = CircleOfArc();
    Reg(kArcRiseReg) = LengthLike(SegmentRise(c), c.unit);
    gTrade.gbArchedWall = true;
    Reg(kStudCountReg) = DimValue{};
    LoadX(kOnCentreReg);
    gPanel.gabAnnunciator[kAnnStored] = true;
    SetLeftWord("OC  ");
}

void ArcStep(int count) {
    const DimValue arc = Reg(kArcReg);
    switch (count) {
        case 0:
            LoadX(kArcReg);
            if (IsPlain(X())) X().iUnit = kDegree;
            SetLeftWord("ARC ");
            return;
        case 1: {
            const Circle c = CircleOfArc();
            if (IsArcLength(arc)) {
                // An arc longer than its circle is no arc.
                if (c.theta > 360.0) RaiseCalcError(kMsgEntry);
                SetXDegrees(c.theta);
            } else {
                X() = LengthLike(kPi * c.d * c.theta / 360.0, c.unit);
            }
            SetLeftWord("ARC ");
            return;
        }
        case 2: {
            if (arc.dValue == 0.0) {
                LoadX(kRunReg);
                SetLeftWord("CORD");
                return;
            }
            const Circle c = CircleOfArc();
            ShowLength(c.d * SinDegrees(c.theta / 2.0), c.unit, "CORD");
            return;
        }
        case 3: {
            const Circle c = CircleOfArc();
            const double chord = c.d * SinDegrees(c.theta / 2.0);
            const double r = c.d / 2.0;
            ShowArea(SectorArea(c) - chord * (r - SegmentRise(c)) / 2.0, c.unit, "SEG ");
            return;
        }
        case 4: {
            const Circle c = CircleOfArc();
            ShowArea(SectorArea(c), c.unit, "PIE ");
            return;
        }
        case 5: {
            const Circle c = CircleOfArc();
            ShowLength(SegmentRise(c), c.unit, "RISE");
            StoreX(kArcRiseReg);
            return;
        }
        default:
            StartArchedWall();
            if (!gTrade.gbArchedWall) ArcStep(0);
            return;
    }
}

// Diameter entry shared by Circ and Conv Arc: the absolute value, recorded
// for the arc solver, which then goes first for Rise and Run.
void RecordDiameter() {
    DimValue& d = Reg(kDiameterReg);
    d.dValue = std::fabs(d.dValue);
    LoadX(kDiameterReg);
    RecordEntry(gTrade.ArcHistory, kDiameterReg);
    gTrade.gbArcSolve = true;
}

}  // namespace

void SolveArc(int a) {
    EntryHistory& h = gTrade.ArcHistory;
    if (a != -1) LoadX(a);
    if (!h.pending || (a != -1 && a == h.newest)) return;
    const int first = h.newest;
    int second = (a != -1 && a == h.previous) ? h.oldest : h.previous;
    if (first < 0) return;
    if (second < 0) {
        // One entry: the arc stands in as the second known.
        if (Reg(kArcReg).dValue == 0.0) return;
        second = kArcReg;
    }
    auto known = [&](int r) { return first == r || second == r; };
    if (known(kRunReg)) {
        if (known(kRiseReg)) {
            SolveChordAndRise();
        } else if (known(kArcReg)) {
            SolveChordAndArc();
        } else {
            SolveChordAndDiameter();
        }
    } else if (known(kRiseReg)) {
        if (known(kArcReg)) {
            SolveRiseAndArc();
        } else {
            SolveRiseAndDiameter();
        }
    } else {
        SolveDiameterAndArc();
    }
    if (a != -1) LoadX(a);
}

void KeyCirc() {
    MarkPrefixRun(kModConv);
    if (gKey.gbPrefixRun) {
        KeyColumnCone();
        return;
    }
    const bool recall = ModifierPending(kModRcl);
    StoreOrRecall(kDiameterReg);
    CheckEnteredDimension(kDiameterReg, false);
    if (PressWasEntered()) {
        RecordDiameter();
    } else if (recall) {
        gKey.giKeyRepeat = 0;
    } else if (gKey.giKeyRepeat == 0) {
        SolveArc(kDiameterReg);
    }
    switch (gKey.giKeyRepeat % 3) {
        case 0:
            LoadX(kDiameterReg);
            SetLeftWord("DIA ");
            return;
        case 1: {
            ProductUnits units;
            LoadX(kDiameterReg);
            CopyRegister(kDiameterReg, kY);
            MultiplyNoting(units);
            X().dValue *= kPi / 4.0;
            RequestProductUnit(units);
            SetLeftWord("AREA");
            return;
        }
        default:
            LoadX(kDiameterReg);
            X().dValue *= kPi;
            SetLeftWord("CIRC");
            return;
    }
}

void KeyRadius() {
    StoreOrRecall(kDiameterReg);
    CheckEnteredDimension(kDiameterReg, false);
    if (PressWasEntered()) {
        Reg(kDiameterReg).dValue *= 2.0;
        RecordDiameter();
    } else if (!PressWasRecall()) {
        SolveArc(kDiameterReg);
    }
    LoadX(kDiameterReg);
    X().dValue /= 2.0;
    SetLeftWord("RAD ");
    gKey.giLastKey = kNeverRepeat;
}

void KeyColumnCone() {
    // The trig model has no Height key: its column stands on the rise.
    DimValue h = Reg(gMachine.giCalcModel == 0 ? kHeightReg : kRiseReg);
    DimValue d = Reg(kDiameterReg);
    // A plain factor takes the other's unit.
    auto share = [](DimValue& plain, const DimValue& other) {
        if (!IsPlain(plain) || other.iUnit == 0) return;
        plain.iUnit = other.iUnit;
        plain.iDim = other.iDim;
        if (IsFeetUnit(other.iUnit)) plain.dValue *= FeetScale(other.iDim);
    };
    share(h, d);
    share(d, h);
    DimValue r = d;
    r.dValue /= 2.0;
    ProductUnits units;
    const int count = gKey.giKeyRepeat % 4;
    if (count == 3) {
        // pi r sqrt(r^2 + H^2), in the unit that r x H asks for: the
        // slant height under the root is in r's unit whatever H's is.
        X() = r;
        Y() = h;
        MultiplyNoting(units);
        X() = r;
        Y() = h;
        KeyOperate(kOpHypotenuse);
        Y() = r;
        MultiplyNoting(units);
        X().dValue *= kPi;
    } else {
        // pi d^2 / 4 x H, pi d x H, a third of the first.
        X() = d;
        if (count != 1) {
            Y() = d;
            MultiplyNoting(units);
            X().dValue /= 4.0;
        }
        Y() = h;
        MultiplyNoting(units);
        X().dValue *= kPi;
        if (count == 2) X().dValue /= 3.0;
    }
    RequestProductUnit(units);
    SetLeftWord(count < 2 ? "COL " : "CONE");
}

void KeyArc() {
    LoadX(kArcReg);
    StoreOrRecall(kX);
    CheckEnteredDimension(kX, true);
    const bool entered = PressWasEntered();
    if (PressWasRecall()) gKey.giKeyRepeat = 0;
    if (entered) {
        const DimValue v = X();
        if (!IsArcLength(v) && std::fabs(v.dValue) > 360.0) RaiseCalcError(kMsgEntry);
        Reg(kArcReg) = v;
        Reg(kArcReg).dValue = std::fabs(v.dValue);
    }
    if (gKey.giKeyRepeat == 0) {
        gTrade.gbArchedWall = false;
        DimValue& d = Reg(kDiameterReg);
        const DimValue& arc = Reg(kArcReg);
        if (IsArcLength(arc) && IsPlain(d)) {
            d.iUnit = arc.iUnit;
            d.iDim = arc.iDim;
            if (IsFeetUnit(arc.iUnit)) d.dValue *= FeetScale(kLengthDim);
        }
    }
    if (gTrade.ArcHistory.pending && !entered) SolveArc(-1);
    if (gTrade.gbArchedWall) {
        if (ArchedWallStep(CircleOfArc())) return;
    }
    gKey.giKeyRepeat = static_cast<int16_t>(gKey.giKeyRepeat % 7);
    ArcStep(gKey.giKeyRepeat);
}

}  // namespace jl
