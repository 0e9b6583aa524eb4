// The arithmetic core on X and Y with the dimension rules.
#pragma once

#include <cstdint>

namespace jl {

enum Operation : int16_t {
    kOpSubtract = 0, kOpAdd = 1, kOpDivide = 2, kOpMultiply = 3, kOpPercent = 4, kOpEnd = 5,
    kOpRootOfSquarePlusOne = 6, kOpNothing = 7, kOpReciprocal = 8, kOpHypotenuse = 9, kOpLeg = 10,
    kOpSquare = 11, kOpSquareRoot = 12, kOpSumOfSquares = 13, kOpDifferenceOfSquares = 14,
    kOpLegOrZero = 15, kOpAddWithRequest = 24,
    kOperandUnitToX = 0x80,   // KeyOperateOn: X without a unit takes Y's
    kOperandUnitToY = 0x40,   // KeyOperateOn: Y without a unit takes X's
};

// Applies operation op (its low five bits) to X and Y, result in X.
void KeyOperate(int16_t op);
// Loads X from p and Y from q, shares units as flags ask, then KeyOperate(flags).
void KeyOperateOn(int p, int q, int16_t flags, bool absolute);
// sign 0: X - Y, 1: X + Y.
void vfnAddOrSubtract(int16_t sign);
// Converts the displayed result to the preferred unit of its dimension after a
// multiplication or division of two dimensioned values.
void AdjustResultUnit();

// The plain number pi as the calculator keys it.
constexpr double kCalculatorPi = 3.14159265359;

}  // namespace jl
