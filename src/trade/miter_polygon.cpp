/*
 * Computes compound miter and bevel cuts for crown molding, and the figures of a regular polygon,
 * from registers the keys share. Miter's first press takes the corner, as an angle or as a small
 * plain number read as a side count, and ComputeMiter derives the miter from that corner and the
 * spring angle. Later presses cycle through miter, bevel, spring and corner. KeySpringAngle stores
 * or recalls the spring angle that both formulas read. Polygon takes a side count on its first
 * press, then cycles its angles and, on the diameter register, the side, perimeter, area and
 * radius.
 */
#include "trade/miter_polygon.h"

#include <cmath>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

// The miter and the side count share kLastKeyed, so a Polygon press replaces the miter; TakeCorner
// recomputes it on each first Miter press.
constexpr int kMiterReg = kLastKeyed;
constexpr int kSidesReg = kLastKeyed;
constexpr int kCentralAngleReg = kTreadWidthReg;   // 53
constexpr int kSideReg = kWorkReg54;

// An entered angle: a plain number or degrees; anything else keeps the old
// value and raises "DIM ".
void CheckEnteredAngle(int r) {
    if (!PressWasEntered()) return;
    const DimValue& v = Reg(r);
    if (IsPlain(v) || IsAngleUnit(v.iUnit)) return;
    CopyRegister(kY, r);
    RaiseCalcError(kMsgDimension);
}

DimValue Degrees(double value) { return DimValue{value, 0, kDegree, 0, -1, false}; }

// tan of a half angle for the miter, where whole multiples of 90 count as 0.
double MiterTan(double degrees) {
    // A half angle that is a whole multiple of 90 counts as tangent 0, which ComputeMiter reads as
    // no miter instead of dividing by it.
    if (std::fmod(degrees, 90.0) == 0.0) return 0.0;
    return TanDegrees(degrees);
}

void ComputeMiter() {
    const double spring = Reg(kSpringReg).dValue;
    const double t = MiterTan(Reg(kCornerReg).dValue / 2.0);
    // miter = arctan(sin spring / tan(corner / 2)); a 90-degree corner with a 38-degree spring
    // gives arctan(0.616 / 1), about 31.6 degrees.
    const double miter = t == 0.0 ? 0.0 : ArcTanDegrees(SinDegrees(spring) / t);
    Reg(kMiterReg) = Degrees(miter);
}

// First press of Miter: the corner, as an angle or a number of sides.
void TakeCorner() {
    StoreOrRecall(kCornerReg);
    CheckEnteredAngle(kCornerReg);
    DimValue& corner = Reg(kCornerReg);
    if (corner.dValue != 0.0) {
        corner.dValue = std::fabs(corner.dValue);
        // A plain number under 25 is a side count: 6 gives 180 - 360 / 6 = 120 degrees.
        if (IsPlain(corner) && corner.dValue < 25.0) {
            const double n = std::trunc(corner.dValue);
            // Below 3 sides, Y goes back into the register to keep the old corner, and
            // kNeverRepeat makes the next Miter a first press.
            if (n < 3.0) {
                CopyRegister(kY, kCornerReg);
                gKey.giLastKey = kNeverRepeat;
                RaiseCalcError(kMsgNone);
            }
            corner = Degrees(180.0 - 360.0 / n);
            // The corner angle of the polygon is shown first.
            gKey.giKeyRepeat = 3;
        } else {
            corner = Degrees(corner.dValue);
        }
    }
    ComputeMiter();
}

void ShowDegrees(double degrees, const char* word) {
    SetXDegrees(degrees);
    SetLeftWord(word);
}

}  // namespace

void KeySpringAngle() {
    const bool store = ModifierPending(kModStore);
    StoreOrRecall(kSpringReg);
    CheckEnteredAngle(kSpringReg);
    DimValue& spring = Reg(kSpringReg);
    // The spring is kept positive and in degrees whether it was entered, recalled or plain.
    spring = Degrees(std::fabs(spring.dValue));
    // Only an entered value under Store or Conv is saved; Rcl just shows it.
    if (PressWasEntered() && (store || ModifierPending(kModConv))) SaveStoredValue("SPRG", kSpringReg);
    LoadX(kSpringReg);
    gPanel.gabAnnunciator[kAnnStored] = true;
    SetLeftWord("SPRG");
    // The next Miter starts at its first press.
    gKey.giLastKey = kNeverRepeat;
}

void KeyMiter() {
    if (ModifierPending(kModConv | kModStore | kModRcl)) {
        KeySpringAngle();
        return;
    }
    if (gKey.giKeyRepeat == 0) TakeCorner();
    // Folding to 0..3 keeps TakeCorner's jump to 3 inside the four-step cycle, so the press after
    // CRNR shows MITR.
    gKey.giKeyRepeat = static_cast<int16_t>(gKey.giKeyRepeat % 4);
    switch (gKey.giKeyRepeat) {
        case 0: {
            const double miter = Reg(kMiterReg).dValue;
            ShowDegrees(miter == 0.0 ? 90.0 : miter, "MITR");
            return;
        }
        case 1: {
            const double corner = Reg(kCornerReg).dValue;
            // bevel = arcsin(cos(corner / 2) × cos spring); for 90 and 38 degrees, 0.707 × 0.788 ≈
            // 0.557, about 33.9 degrees. A zero corner shows 45.
            const double bevel =
                corner == 0.0 ? 45.0
                              : ArcSinDegrees(CosDegrees(corner / 2.0) * CosDegrees(Reg(kSpringReg).dValue));
            ShowDegrees(bevel, "BEVL");
            return;
        }
        case 2:
            LoadX(kSpringReg);
            gPanel.gabAnnunciator[kAnnStored] = true;
            SetLeftWord("SPRG");
            return;
        default:
            ShowDegrees(Reg(kCornerReg).dValue, "CRNR");
            return;
    }
}

void KeyPolygon() {
    if (gKey.giKeyRepeat == 0) {
        X() = DimValue{};
        StoreOrRecall(kSidesReg);
        if (!PressWasEntered()) Reg(kSidesReg) = DimValue{};
        if (!IsPlain(Reg(kSidesReg))) {
            CopyRegister(kY, kSidesReg);
            RaiseCalcError(kMsgDimension);
        }
        // Only whole, positive counts are kept: -6.7 becomes 6. A zero count stores no central
        // angle, so nothing divides by 0.
        const double n = std::fabs(std::trunc(Reg(kSidesReg).dValue));
        Reg(kSidesReg) = DimValue{n, 0, 0, 0, -1, false};
        if (n != 0.0) Reg(kCentralAngleReg) = Degrees(360.0 / n);
    }
    const double n = Reg(kSidesReg).dValue;
    // After taking the absolute value and truncating, a count of 0, 1 or 2 is rejected on every
    // press.
    if (n < 3.0) RaiseCalcError(kMsgNone);
    const DimValue d = Reg(kDiameterReg);
    int count = gKey.giKeyRepeat % 7;
    // With no diameter, the steps that need one are skipped: SIDE jumps to the count (6) and RAD
    // jumps to FULL, leaving FULL, HALF and the count.
    if (count == 2 && d.dValue == 0.0) count = 6;
    if (count == 5 && d.dValue == 0.0) count = 0;
    gKey.giKeyRepeat = static_cast<int16_t>(count);
    const double full = 180.0 - 360.0 / n;
    switch (count) {
        case 0: ShowDegrees(full, "FULL"); return;
        case 1: ShowDegrees(full / 2.0, "HALF"); return;
        case 2:
            X() = d;
            // side = d × sin(180 / n); a hexagon on diameter 10 gives 10 × 0.5 = 5, and step 3
            // then reads back 5 × 6 = 30.
            X().dValue *= SinDegrees(180.0 / n);
            StoreX(kSideReg);
            SetLeftWord("SIDE");
            return;
        case 3:
            LoadX(kSideReg);
            X().dValue *= n;
            SetLeftWord("PER");
            return;
        case 4: {
            // n x s x (d / 2 x cos(180 / n)) / 2.
            X() = d;
            // The apothem d / 2 × cos(180 / n), times the side, times n / 2: for the hexagon, 4.33
            // × 5 × 3 ≈ 64.95.
            X().dValue *= CosDegrees(180.0 / n) / 2.0;
            CopyRegister(kX, kY);
            LoadX(kSideReg);
            KeyOperate(kOpMultiply);
            X().dValue *= n / 2.0;
            SetLeftWord("AREA");
            return;
        }
        case 5:
            X() = d;
            X().dValue /= 2.0;
            SetLeftWord("RAD");
            return;
        default:
            LoadX(kSidesReg);
            SetLeftWord("SIDE");
            return;
    }
}

}  // namespace jl
