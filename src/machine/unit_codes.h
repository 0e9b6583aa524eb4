// The unit codes of dimensioned values: lengths (raised to the value's
// dimension), weights, angles and the special units.
#pragma once

#include <cstdint>

namespace jl {

enum Unit : int16_t {
    kNoUnit = 0, kInch = 1, kFeet = 2, kYard = 3, kMillimetre = 4, kCentimetre = 5, kMetre = 6,
    kDecimalFeet = 7, kFeetInch = 8, kDecimalInch = 9, kInchFraction = 10,
    kBoardFeet = 52, kTon = 53, kPound = 54, kPoundsPerCubicFoot = 55, kMetricTon = 56, kKilogram = 57,
    kDegree = 58, kAcre = 59, kAcreFoot = 60, kDms = 62,
};

constexpr int kUnitCodes = 91;
constexpr int16_t kLastLengthUnit = 51;   // codes up to 51 are length units raised to a dimension

}  // namespace jl
