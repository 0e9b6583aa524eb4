/*
 * Computes sine, cosine, tangent and their inverses in degrees, raising calculator errors on
 * out-of-range input, and applies them to X. TrigOperation accepts only a value of dimension class
 * 0 and runs the matching primitive. Sin, cos and tan store a plain number back into X; the
 * inverses store an angle tagged kDegree.
 */
#include "numbers/angles.h"

#include <cmath>

#include "machine/calc_error.h"
#include "machine/registers.h"
#include "numbers/arithmetic.h"
#include "numbers/units.h"

namespace jl {

namespace {

constexpr double kLargestAngle = 1e15;

// The test is negated so that NaN also fails, because every comparison with NaN is false.
void CheckAngle(double x) {
    if (!(std::fabs(x) <= kLargestAngle)) RaiseCalcError(kMsgTrig);
}

// sqrt(1 - x^2); "MATH" beyond +-1.
double Complement(double x) {
    const double d = 1.0 - x * x;
    if (!(d >= 0.0)) RaiseCalcError(kMsgMath);
    return std::sqrt(d);
}

}  // namespace

double SinDegrees(double x) {
    CheckAngle(x);
    return std::sin(x * kRadiansPerDegree);
}

double CosDegrees(double x) {
    CheckAngle(x);
    // Cosine is computed as sin(90 - x), so the inner call repeats the range check.
    return SinDegrees(90.0 - x);
}

double TanDegrees(double x) {
    CheckAngle(x);
    // fmod keeps x's sign, so -180 and 540 also give exactly 0. Any multiple of 90 still left here
    // is an odd one.
    if (std::fmod(x, 180.0) == 0.0) return 0.0;
    if (std::fmod(x, 90.0) == 0.0) RaiseCalcError(kMsgTrig);
    return std::tan(x * kRadiansPerDegree);
}

double ArcSinDegrees(double x) {
    if (x == 1.0) return 90.0;
    if (x == -1.0) return -90.0;
    // The arcsine goes through the arctangent: x = 0.5 gives atan(0.5 / 0.866) = 30 degrees.
    // Complement raises the error beyond +-1.
    return std::atan(x / Complement(x)) * kDegreesPerRadian;
}

double ArcCosDegrees(double x) {
    if (x == 1.0) return 0.0;
    if (x == -1.0) return 180.0;
    // For x = 0.5: atan(-0.5 / 0.866) = -30, plus 90 gives 60.
    return std::atan(-x / Complement(x)) * kDegreesPerRadian + 90.0;
}

double ArcTanDegrees(double x) { return std::atan(x) * kDegreesPerRadian; }

void SetXDegrees(double degrees) {
    CheckFinite(degrees);
    X() = DimValue{degrees, 0, kDegree, 0, -1, false};
}

void SetXPlain(double value) {
    CheckFinite(value);
    X() = DimValue{value, 0, 0, 0, -1, false};
}

void TrigOperation(int16_t op) {
    const DimValue& x = X();
    if (DimensionClass(x) != 0) RaiseCalcError(kMsgTrig);
    const double v = x.dValue;
    switch (op) {
        case kTrigSin: SetXPlain(SinDegrees(v)); return;
        case kTrigCos: SetXPlain(CosDegrees(v)); return;
        case kTrigTan: SetXPlain(TanDegrees(v)); return;
        case kTrigArcSin: SetXDegrees(ArcSinDegrees(v)); return;
        case kTrigArcCos: SetXDegrees(ArcCosDegrees(v)); return;
        case kTrigArcTan: SetXDegrees(ArcTanDegrees(v)); return;
        default: RaiseInternalError("TrigOperation");
    }
}

}  // namespace jl
