// The unit table and the conversion of a register between units.
#pragma once

#include <cstdint>

#include "machine/dim_value.h"
#include "machine/unit_codes.h"

namespace jl {

// Classes of the table: 0 angle or none, 1 length, 2 area, 3 volume, 4 weight.
enum UnitClass : int16_t { kAngleClass = 0, kLengthClass = 1, kAreaClass = 2, kVolumeClass = 3, kWeightClass = 4 };

struct UnitRow {
    bool present = false;
    const char* name = "";
    double factor = 1.0;
    bool direction = false;   // true: one unit = factor base units
    int16_t next = -1;        // next larger unit for the display
    int16_t unitClass = 0;
    const char* densityLabel = "";
};

void BuildUnitTable();
const UnitRow& UnitInfo(int16_t unit);

// Dimension class of a value: the table's class above code 51, else the dimension.
int16_t DimensionClass(const DimValue& v);
// Feet family 2, inch family 1, every other unit itself.
int16_t UnitFamily(int16_t unit);
bool IsFeetUnit(int16_t unit);
bool IsInchUnit(int16_t unit);
bool IsMetricUnit(int16_t unit);
bool IsAngleUnit(int16_t unit);
bool IsPlain(const DimValue& v);
// Inches per storage unit raised to the dimension: 12, 144 or 1728 for feet values.
double FeetScale(int16_t dim);

// The magnitude of a length-based value in inches (square or cubic inches
// by its dimension); the value itself when it has no length unit.
double InInches(const DimValue& v);

bool UnitsCompatible(int r, int16_t unit);
void ConvertUnit(int r, int16_t unit);
void ConvertWithDensity(int r, int16_t unit);

}  // namespace jl
