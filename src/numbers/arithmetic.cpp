/*
 * Implements the arithmetic core on the X and Y registers: add or subtract, multiply, divide and
 * square root, which KeyOperate combines into compound operations such as hypotenuse, leg and
 * reciprocal, with the result left in X. Before the magnitudes are combined, each operation checks
 * that the operands' units and dimensions can be combined. Length dimensions add on multiply and
 * subtract on divide, and Y is usually converted into X's unit first. Acres, acre-feet and board
 * feet are rewritten as feet-based values when a rule needs them. SetResultUnitRequest raises
 * modifier flags that AdjustResultUnit later reads to choose the display unit of a mixed-unit
 * result.
 */
#include "numbers/arithmetic.h"

#include <cmath>

#include "machine/calc_error.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "machine/settings_access.h"
#include "numbers/angles.h"

namespace jl {

namespace {

// A request is made only when both operands carry a dimension and they are not both metric. A
// same-family pair also marks kModSameFamily, which makes AdjustResultUnit keep the unit when no
// preferred unit is set.
void SetResultUnitRequest() {
    const DimValue& x = X();
    const DimValue& y = Y();
    if (DimensionClass(x) == 0 || DimensionClass(y) == 0) return;
    if (IsMetricUnit(x.iUnit) && IsMetricUnit(y.iUnit)) return;
    SetModifiers(kModResultUnit);
    if (UnitFamily(x.iUnit) == UnitFamily(y.iUnit)) SetModifiers(kModSameFamily);
}

// A value in one of the special units rewritten as a length-based value;
// false when it has no such form.
bool RewriteAsLengthBased(int r) {
    // Board feet and acre-feet become cubic feet, and acres become square feet. Length units and
    // unit 0 already qualify; any other special unit returns false.
    DimValue& v = Reg(r);
    switch (v.iUnit) {
        case kBoardFeet:
        case kAcreFoot:
            ConvertUnit(r, kFeet);
            v.iDim = kVolumeDim;
            return true;
        case kAcre:
            ConvertUnit(r, kFeet);
            v.iDim = kAreaDim;
            return true;
        default:
            return v.iUnit <= kLastLengthUnit;
    }
}

void Multiply() {
    SetResultUnitRequest();
    DimValue& x = X();
    DimValue& y = Y();
    // With two length-based factors the dimensions add, so 2 ft × 3 ft has dimension 2. A total of
    // 4 or more is a dimension error.
    if (x.iUnit <= kLastLengthUnit && y.iUnit <= kLastLengthUnit) {
        const int16_t d = static_cast<int16_t>(x.iDim + y.iDim);
        if (d >= 4) RaiseCalcError(kMsgDimension);
        // A dimensionless X times a dimensioned Y adopts Y's unit first, so Y is converted into
        // its own unit rather than into X's.
        if (d > 0 && x.iDim == 0) x.iUnit = y.iUnit;
        const bool xHadUnit = x.iUnit != 0;
        ConvertUnit(kY, x.iUnit);
        x.dValue *= y.dValue;
        if (!xHadUnit) x.iUnit = y.iUnit;
        x.iDim = d;
        if (d == 0) x.iUnit = 0;
        return;
    }
    // At least one factor is a special unit. A plain factor only scales, and a plain X takes over
    // Y's unit and dimension.
    if (x.iUnit == 0 || y.iUnit == 0) {
        x.dValue *= y.dValue;
        if (x.iUnit == 0) {
            x.iUnit = y.iUnit;
            x.iDim = y.iDim;
        }
        return;
    }
    if (IsAngleUnit(x.iUnit) || IsAngleUnit(y.iUnit)) RaiseCalcError(kMsgDimension);
    const bool wasAcres = x.iUnit == kAcre;
    if (wasAcres) ConvertUnit(kX, kFeet);
    // An acre factor on the right is a plain area as well, else its magnitude
    // would be multiplied as if it were square inches.
    if (y.iUnit == kAcre) ConvertUnit(kY, kFeet);
    // Only pairs whose dimension classes sum to 3 pass, such as an area times a length, and their
    // product is a volume.
    if (DimensionClass(x) + DimensionClass(y) != 3) RaiseCalcError(kMsgDimension);
    // Bring a length factor into the other factor's storage unit first.
    if (x.iUnit <= kLastLengthUnit && y.iUnit <= kLastLengthUnit) ConvertUnit(kY, x.iUnit);
    x.dValue *= y.dValue;
    // An X that started in acres comes back as acre-feet. For example, 2 acres × 3 ft is
    // multiplied in cubic feet and then converted.
    if (x.iUnit <= kLastLengthUnit) {
        x.iDim = kVolumeDim;
        if (wasAcres) ConvertUnit(kX, kAcreFoot);
    } else if (y.iUnit <= kLastLengthUnit) {
        x.iDim = kVolumeDim;
    }
}

// The quotient's dimension is X's dimension minus Y's, so 6 ft³ ÷ 2 ft² gives 3 ft at dimension 1.
// A negative dimension is a dimension error. The zero-divisor error is checked only after Y has
// been converted to X's unit.
void DivideLengthBased() {
    DimValue& x = X();
    DimValue& y = Y();
    const int16_t d = static_cast<int16_t>(x.iDim - y.iDim);
    if (d < 0) RaiseCalcError(kMsgDimension);
    ConvertUnit(kY, x.iUnit);
    if (y.dValue == 0.0) RaiseCalcError(kMsgMath);
    x.dValue /= y.dValue;
    x.iDim = d;
    if (d == 0) x.iUnit = 0;
}

void Divide() {
    SetResultUnitRequest();
    DimValue& x = X();
    DimValue& y = Y();
    if (x.iUnit <= kLastLengthUnit && y.iUnit <= kLastLengthUnit) {
        DivideLengthBased();
        return;
    }
    auto plainQuotient = [&] {
        if (y.dValue == 0.0) RaiseCalcError(kMsgMath);
        x.dValue /= y.dValue;
        x.iUnit = 0;
        x.iDim = 0;
    };
    // Only an angle may divide an angle, and the result is a plain ratio.
    if (IsAngleUnit(y.iUnit)) {
        if (!IsAngleUnit(x.iUnit)) RaiseCalcError(kMsgDimension);
        plainQuotient();
        return;
    }
    // A plain divisor only scales X, which keeps its unit and dimension.
    if (IsPlain(y)) {
        if (y.dValue == 0.0) RaiseCalcError(kMsgMath);
        x.dValue /= y.dValue;
        return;
    }
    if (IsAngleUnit(x.iUnit)) {
        if (DimensionClass(y) != 0) RaiseCalcError(kMsgDimension);
        if (y.dValue == 0.0) RaiseCalcError(kMsgMath);
        x.dValue /= y.dValue;
        return;
    }
    // Operands of equal dimension class give a plain ratio.
    if (DimensionClass(x) == DimensionClass(y)) {
        // Like quantities in different units: compare them in the same unit.
        if (x.iUnit != 0 && y.iUnit != 0) ConvertUnit(kY, x.iUnit);
        plainQuotient();
        return;
    }
    // Remaining mixes are divided as length-based values. Acre-feet ÷ feet becomes cubic feet ÷
    // feet, giving dimension 2, which is then shown in acres.
    const bool wasAcreFeet = x.iUnit == kAcreFoot;
    if (!RewriteAsLengthBased(kX) || !RewriteAsLengthBased(kY)) RaiseCalcError(kMsgDimension);
    DivideLengthBased();
    if (wasAcreFeet && x.iDim == kAreaDim) ConvertUnit(kX, kAcre);
}

// A negative radicand is a math error before any unit check. Only plain numbers and areas have
// roots; the root of an area is a length, and acres are first turned into square feet.
void SquareRoot() {
    DimValue& x = X();
    if (x.dValue < 0.0) RaiseCalcError(kMsgMath);
    if (IsPlain(x)) {
        x.dValue = std::sqrt(x.dValue);
        return;
    }
    if (DimensionClass(x) == kAreaClass) {
        if (x.iUnit == kAcre) ConvertUnit(kX, kFeet);
        x.dValue = std::sqrt(x.dValue);
        x.iDim = kLengthDim;
        return;
    }
    RaiseCalcError(kMsgDimension);
}

void Square() {
    // Square is X times a copy of itself, so Multiply's rules apply: squaring an area gives
    // dimension 4, which is a dimension error.
    Y() = X();
    Multiply();
}

// Both operands squared, then added (sign 1) or subtracted (sign 0).
void SquaresThen(int16_t sign) {
    // Y is squared in X and set aside, then the saved X is squared and the Y square is put back in
    // Y. As a result, sign 0 yields X² − Y².
    const DimValue x = X();
    X() = Y();
    Square();
    const DimValue ySquared = X();
    X() = x;
    Square();
    Y() = ySquared;
    vfnAddOrSubtract(sign);
}

}  // namespace

void vfnAddOrSubtract(int16_t sign) {
    DimValue& x = X();
    DimValue& y = Y();
    // A zero operand takes the other operand's unit and dimension, so 0 + 5 ft gives 5 ft instead
    // of a dimension error.
    if (x.dValue == 0.0 && y.iUnit != 0) {
        x.iUnit = y.iUnit;
        x.iDim = y.iDim;
    }
    if (y.dValue == 0.0) {
        y.iUnit = x.iUnit;
        y.iDim = x.iDim;
    }
    // An inch-fraction value added to a feet-inch value shows as feet-inch.
    if (DimensionClass(x) == 1 && x.iUnit == kInchFraction && y.iUnit == kFeetInch) x.iUnit = kFeetInch;
    // Y is converted into X's unit only across families. The class check comes afterwards, so
    // incompatible units still reach the dimension error.
    if (UnitFamily(x.iUnit) != UnitFamily(y.iUnit)) ConvertUnit(kY, x.iUnit);
    if (DimensionClass(x) != DimensionClass(y)) RaiseCalcError(kMsgDimension);
    if (sign == 0) {
        x.dValue -= y.dValue;
    } else if (sign == 1) {
        x.dValue += y.dValue;
    } else {
        RaiseInternalError("vfnAddOrSubtract");
    }
}

void KeyOperate(int16_t op) {
    // Only the low five bits select the operation. The higher bits carry the KeyOperateOn flags
    // 0x80 and 0x40, which pass through here unchanged.
    switch (op & 0x1F) {
        case kOpSubtract: vfnAddOrSubtract(0); break;
        case kOpAdd: vfnAddOrSubtract(1); break;
        case kOpDivide: Divide(); break;
        case kOpMultiply: Multiply(); break;
        // Computes sqrt(X² + 1).
        case kOpRootOfSquarePlusOne:
            Square();
            SetYToOne();
            vfnAddOrSubtract(1);
            SquareRoot();
            break;
        case kOpReciprocal:
            // The reciprocal is computed as 1 ÷ X, so the reciprocal of a length fails in
            // DivideLengthBased with a negative dimension.
            Y() = X();
            X() = DimValue{1.0, 0, 0, 0, -1, false};
            Divide();
            break;
        case kOpHypotenuse:
            SquaresThen(1);
            SquareRoot();
            break;
        case kOpLeg:
            SquaresThen(0);
            // A small negative difference down to -0.0001 is taken as zero; anything lower is a
            // math error.
            if (X().dValue < 0.0) {
                if (X().dValue <= -0.0001) RaiseCalcError(kMsgMath);
                X() = DimValue{};
            } else {
                SquareRoot();
            }
            break;
        case kOpSquare: Square(); break;
        case kOpSquareRoot: SquareRoot(); break;
        case kOpSumOfSquares: SquaresThen(1); break;
        case kOpDifferenceOfSquares: SquaresThen(0); break;
        // Works like the leg, except that any negative difference gives zero without an error.
        case kOpLegOrZero:
            SquaresThen(0);
            if (X().dValue < 0.0) {
                X() = DimValue{};
            } else {
                SquareRoot();
            }
            break;
        case 18: case 19: case 20: case 21: case 22: case 23:
            TrigOperation(static_cast<int16_t>(op & 0x1F));
            break;
        case kOpAddWithRequest:
            SetResultUnitRequest();
            vfnAddOrSubtract(1);
            break;
        // These codes leave X unchanged, but X still gets the finite check below.
        case kOpPercent: case kOpEnd: case kOpNothing: case 16: case 17:
            break;
        default:
            RaiseInternalError("KeyOperate");
    }
    CheckFinite(X().dValue);
}

// When a unit is shared, the changed operand is written back to its source register, and memory
// count changes are saved as well. A feet value taking a unit is multiplied by FeetScale for its
// dimension, as EntryToValue does for keyed feet.
void KeyOperateOn(int p, int q, int16_t flags, bool absolute) {
    LoadX(p);
    CopyRegister(q, kY);
    auto takeUnit = [](DimValue& to, const DimValue& from) {
        to.iUnit = from.iUnit;
        to.iDim = from.iDim;
        if (IsFeetUnit(to.iUnit)) to.dValue *= FeetScale(to.iDim);
    };
    if ((flags & kOperandUnitToX) && X().iUnit == 0 && Y().iUnit != 0) {
        takeUnit(X(), Y());
        StoreX(p);
    }
    if ((flags & kOperandUnitToY) && Y().iUnit == 0 && X().iUnit != 0) {
        takeUnit(Y(), X());
        CopyRegister(kY, q);
        if (q == kMemoryCount) SaveStoredValue("eMemoryCount", kMemoryCount);
    }
    // Absolute values are taken after any write-back, so the stored registers keep their signs.
    if (absolute) {
        X().dValue = std::fabs(X().dValue);
        Y().dValue = std::fabs(Y().dValue);
    }
    KeyOperate(flags);
}

// Only length-based values of dimension 1 to 3 are converted. The target is the user's preferred
// unit for that dimension, otherwise feet-inch, square feet or cubic yards, unless a same-family
// operation asked to keep the unit.
void AdjustResultUnit() {
    const int r = DisplayRegister();
    DimValue& v = Reg(r);
    if (IsPlain(v) || v.iUnit > kLastLengthUnit) return;
    const int16_t dim = v.iDim;
    if (dim < 1 || dim > 3) return;
    int16_t target = gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(dim)];
    if (target == 0) {
        if (ModifierPending(kModSameFamily)) return;
        target = dim == 1 ? kFeetInch : (dim == 2 ? kFeet : kYard);
    }
    ConvertWithDensity(r, target);
}

}  // namespace jl
