// Angles in degrees: the calculator's trigonometric primitives, and sin,
// cos, tan and their inverses as operations on X.
#pragma once

#include <cstdint>

namespace jl {

// The conversion constants of the calculator's trigonometry.
constexpr double kRadiansPerDegree = 0.01745329252;
constexpr double kDegreesPerRadian = 57.295779512896175;

// The arithmetic core's operations 18 to 23 on X.
enum TrigOperator : int16_t {
    kTrigSin = 18, kTrigCos = 19, kTrigTan = 20, kTrigArcSin = 21, kTrigArcCos = 22, kTrigArcTan = 23,
};

// The angle primitives, in degrees. sin, cos and tan raise "TRIG" beyond
// 1e15 in magnitude; tan is exactly 0 at whole multiples of 180 and "TRIG"
// at odd multiples of 90; arcsin and arccos raise "MATH" beyond +-1.
double SinDegrees(double x);
double CosDegrees(double x);
double TanDegrees(double x);
// arcsin: +-90 at +-1, else arctan(x / sqrt(1 - x^2)).
double ArcSinDegrees(double x);
// arccos: 0 at 1, 180 at -1, else arctan(-x / sqrt(1 - x^2)) + 90.
double ArcCosDegrees(double x);
double ArcTanDegrees(double x);

// X as an angle in degrees, or as a plain number.
void SetXDegrees(double degrees);
void SetXPlain(double value);

// Sin, cos, tan, then arcsin, arccos, arctan of X (operations 18 to 23). X
// must be a plain number or an angle.
void TrigOperation(int16_t op);

}  // namespace jl
