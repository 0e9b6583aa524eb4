// The dimensioned value: a magnitude with its unit and dimension.
#pragma once

#include <cstdint>

namespace jl {

// Dimensions of length-based values.
enum Dimension : int16_t { kPlainDim = 0, kLengthDim = 1, kAreaDim = 2, kVolumeDim = 3 };

struct DimValue {
    double dValue = 0.0;      // in the storage unit of iUnit (feet and inch families hold inches)
    int16_t iDim = 0;         // 0 plain, 1 length, 2 area, 3 volume
    int16_t iUnit = 0;        // unit code, 0 none
    int16_t iDecimals = 0;    // 2 when keyed as dollars and cents
    int16_t iOperator = -1;   // chain registers: operator pending after this value
    bool bGroup = false;      // chain registers: opens a group (further models only)
};

}  // namespace jl
