/*
 * Keeps a table of unit rows indexed by unit code and converts the value in a register between
 * units. BuildUnitTable must run first; until then every row reads as not present and ConvertUnit
 * raises on any real conversion. A conversion takes the value to a base unit by the source row's
 * factor, then out by the target's. A length factor applies once per dimension, so areas and
 * volumes scale by its square or cube. ConvertWithDensity wraps ConvertUnit around a multiply or
 * divide by the density register to cross between volume and weight.
 */
#include "numbers/units.h"

#include <array>

#include "machine/calc_error.h"
#include "machine/registers.h"

namespace jl {

namespace {

// Indexed directly by unit code; codes with no definition keep a default row whose present flag is
// false.
std::array<UnitRow, kUnitCodes> gaUnit;

struct UnitDefinition {
    int16_t code;
    UnitRow row;
};

// Code, name, factor, direction, next larger unit, class, density label.
const UnitDefinition kUnitDefinitions[] = {
    {0, {true, "", 1, false, -1, 0, ""}},
    {1, {true, "Inch", 1, false, 2, 1, ""}},
    {2, {true, "Feet", 1, false, 3, 1, ""}},
    {3, {true, "Yard", 36, true, -1, 1, ""}},
    {4, {true, "Millimeter", 25.4, false, 6, 1, ""}},
    {5, {true, "Centimeter", 2.54, false, 6, 1, ""}},
    {6, {true, "Meter", 0.0254, false, -1, 1, ""}},
    {7, {true, "Feet", 1, false, 3, 1, ""}},
    {8, {true, "Feet", 1, false, 7, 1, ""}},
    {9, {true, "Inch", 1, false, 2, 1, ""}},
    {10, {true, "Inch", 1, false, 2, 1, ""}},
    {52, {true, "Board Feet", 144, true, 2, 3, ""}},
    {53, {true, "Ton", 32000, true, -1, 4, "Tons/Cu Yard"}},
    {54, {true, "Pound", 16, true, 53, 4, "Lbs/Cu Yard"}},
    {55, {true, "Lbs/Cu Foot", 432, true, 53, 4, "Lbs/Cu Foot"}},
    {56, {true, "MTons/Cu Meter", 0.000028349523125, false, -1, 4, "MTons/Cu Meter"}},
    {57, {true, "Kgs/Cu Meter", 0.02834952313, false, 56, 4, "Kgs/Cu Meter"}},
    {58, {true, "Degree", 1, false, -1, 0, ""}},
    {59, {true, "Acre", 6272640, true, -1, 2, ""}},
    {60, {true, "Acre Foot", 75271680, true, -1, 3, ""}},
    {62, {true, "DMS", 1, false, -1, 0, ""}},
};

// Returned for codes outside the table, so a caller always gets a row, one that is not present.
const UnitRow kMissingUnit{};

// The class a unit accepts for a register of class c (volume and weight not
// interchangeable here).
bool Accepts(int16_t unit, int16_t registerClass) {
    if (unit > kLastLengthUnit) return UnitInfo(unit).unitClass == registerClass;
    return registerClass >= 0 && registerClass <= 4;
}

}  // namespace

void BuildUnitTable() {
    // Clearing first keeps every code missing from the definitions not present, even when the
    // table is built again.
    gaUnit = {};
    for (const auto& d : kUnitDefinitions) gaUnit[static_cast<size_t>(d.code)] = d.row;
}

const UnitRow& UnitInfo(int16_t unit) {
    if (unit < 0 || unit >= kUnitCodes) return kMissingUnit;
    return gaUnit[static_cast<size_t>(unit)];
}

int16_t DimensionClass(const DimValue& v) {
    return v.iUnit > kLastLengthUnit ? UnitInfo(v.iUnit).unitClass : v.iDim;
}

int16_t UnitFamily(int16_t unit) {
    if (IsFeetUnit(unit)) return kFeet;
    if (IsInchUnit(unit)) return kInch;
    return unit;
}

bool IsFeetUnit(int16_t unit) { return unit == kFeet || unit == kDecimalFeet || unit == kFeetInch; }
bool IsInchUnit(int16_t unit) { return unit == kInch || unit == kDecimalInch || unit == kInchFraction; }

bool IsMetricUnit(int16_t unit) {
    switch (unit) {
        case 4: case 5: case 6: case 12: case 56: case 57: case 61: case 65: case 66: case 90:
            return true;
        default:
            return false;
    }
}

bool IsAngleUnit(int16_t unit) { return unit == kDegree || unit == kDms; }

bool IsPlain(const DimValue& v) { return v.iDim == 0 && v.iUnit == 0; }

double FeetScale(int16_t dim) {
    switch (dim) {
        case 2: return 144.0;
        case 3: return 1728.0;
        default: return 12.0;
    }
}

double InInches(const DimValue& v) {
    if (v.iUnit < 1 || v.iUnit > kLastLengthUnit) return v.dValue;
    const UnitRow& row = UnitInfo(v.iUnit);
    double value = v.dValue;
    // Yard (factor 36, direction true) at dimension 2 turns 1 into 1296; Meter (0.0254, direction
    // false) at dimension 1 turns 1 into about 39.37.
    for (int i = 0; i < v.iDim; ++i) value = row.direction ? value * row.factor : value / row.factor;
    return value;
}

bool UnitsCompatible(int r, int16_t unit) {
    // Volume and weight accept each other here because ConvertWithDensity can cross between them,
    // though ConvertUnit alone raises for that pair.
    if (unit == -1) return false;
    const int16_t c = DimensionClass(Reg(r));
    if (unit > kLastLengthUnit) {
        const int16_t accepted = UnitInfo(unit).unitClass;
        if (accepted == c) return true;
        return (accepted == kVolumeClass && c == kWeightClass) || (accepted == kWeightClass && c == kVolumeClass);
    }
    return c >= 0 && c <= 4;
}

void ConvertUnit(int r, int16_t unit) {
    DimValue& v = Reg(r);
    // The same unit, or a plain or unset side, leaves the register as it stands, with no error.
    if (unit == v.iUnit || unit == 0 || unit == -1 || v.iUnit == 0 || v.iUnit == -1) return;
    if (!UnitInfo(unit).present || !UnitInfo(v.iUnit).present) RaiseCalcError(kMsgDimension);
    const int16_t c = DimensionClass(v);
    if (!Accepts(unit, c)) RaiseCalcError(kMsgDimension);

    double value = v.dValue;
    const UnitRow& from = UnitInfo(v.iUnit);
    // To base: a length unit's factor applies once per dimension, any other unit's once; 1 square
    // yard becomes 36 × 36 = 1296.
    const int toBase = v.iUnit > kLastLengthUnit ? 1 : v.iDim;
    for (int i = 0; i < toBase; ++i) value = from.direction ? value * from.factor : value / from.factor;

    const UnitRow& to = UnitInfo(unit);
    // From base: a length target is raised to the register's class, with the weight class counted
    // as 1, so 1296 × 0.0254 × 0.0254 gives 0.83612736 square metres; 1 Ton to Pound gives 32000 /
    // 16 = 2000.
    const int fromBase = unit > kLastLengthUnit ? 1 : (c > 3 ? 1 : c);
    for (int i = 0; i < fromBase; ++i) value = to.direction ? value / to.factor : value * to.factor;

    CheckFinite(value);
    v.dValue = value;
    v.iUnit = unit;
    // Only a length target records the class as its dimension; other units carry their class in
    // the table.
    if (unit <= kLastLengthUnit) v.iDim = c;
}

void ConvertWithDensity(int r, int16_t unit) {
    DimValue& v = Reg(r);
    if (unit == 0 || DimensionClass(v) == kAngleClass) return;
    const DimValue& density = Reg(kWeightPerVolume);
    // Volume is taken through cubic metres for a metric-ton or kilogram density, else through
    // cubic yards.
    const int16_t basis = (density.iUnit == kMetricTon || density.iUnit == kKilogram) ? kMetre : kYard;
    const bool targetWeight = unit > kLastLengthUnit && UnitInfo(unit).unitClass == kWeightClass;
    const bool registerWeight = DimensionClass(v) == kWeightClass;

    // Register 4 without a weight unit holds no density to convert through.
    const bool densityUsable = density.iUnit > kLastLengthUnit && UnitInfo(density.iUnit).unitClass == kWeightClass;

    // For example, 2 cubic yards under a density of 1.5 Tons/Cu Yard become 3 Ton, then 3 × 32000
    // / 16 = 6000 Pound.
    if (targetWeight && !registerWeight) {
        if (DimensionClass(v) != kVolumeClass) RaiseCalcError(kMsgDimension);
        if (!densityUsable) RaiseCalcError(kMsgMath);
        ConvertUnit(r, basis);
        v.dValue *= density.dValue;
        CheckFinite(v.dValue);
        v.iUnit = density.iUnit;
        ConvertUnit(r, unit);
    } else if (registerWeight && !targetWeight) {
        if (!Accepts(unit, kVolumeClass)) RaiseCalcError(kMsgDimension);
        if (!densityUsable) RaiseCalcError(kMsgMath);
        ConvertUnit(r, density.iUnit);
        if (density.dValue == 0.0) RaiseCalcError(kMsgMath);
        v.dValue /= density.dValue;
        CheckFinite(v.dValue);
        v.iUnit = basis;
        v.iDim = kVolumeDim;
        ConvertUnit(r, unit);
    } else {
        ConvertUnit(r, unit);
    }
}

}  // namespace jl
