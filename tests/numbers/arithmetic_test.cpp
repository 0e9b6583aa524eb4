// The arithmetic core on X and Y: dimension rules, errors and the unit of
// results.
#include <algorithm>
#include <cmath>
#include <optional>

#include "machine/calc_error.h"
#include "engine_fixture.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

// Dimension 0 with kNoUnit is a plain number; the last three fields stay fixed for every test
// value.
DimValue Value(double v, int16_t dim = 0, int16_t unit = kNoUnit) { return DimValue{v, dim, unit, 0, -1, false}; }

// Lengths, areas and volumes in feet are held in inches.
DimValue Feet(double ft) { return Value(ft * 12, 1, kFeet); }
// SquareFeet(2) holds 288 square inches.
DimValue SquareFeet(double sqft) { return Value(sqft * 144, 2, kFeet); }
DimValue Inches(double in) { return Value(in, 1, kInch); }
// Degrees and acres keep dimension 0, so only their unit sets them apart from plain numbers.
DimValue Degrees(double deg) { return Value(deg, 0, kDegree); }
DimValue Acres(double acres) { return Value(acres, 0, kAcre); }

class ArithmeticTest : public EngineTest {
protected:
    // Clears the modifier bits after start-up, so the bits tested below come only from the
    // operation run.
    void SetUp() override {
        EngineTest::SetUp();
        gKey.giModifiers = 0;
    }

    // Runs op on x and y; the error code it raised, if any.
    std::optional<int16_t> Operate(int16_t op, const DimValue& x, const DimValue& y = Value(0)) {
        X() = x;
        Y() = y;
        try {
            KeyOperate(op);
        } catch (const CalcError& e) {
            return e.code;
        }
        return std::nullopt;
    }

    void ExpectX(double value, int16_t dim, int16_t unit) {
        // Relative tolerance of 1e-9, but at least 1e-9 absolute, so results near zero still
        // compare.
        EXPECT_NEAR(X().dValue, value, 1e-9 * std::max(1.0, std::fabs(value)));
        EXPECT_EQ(X().iDim, dim);
        EXPECT_EQ(X().iUnit, unit);
    }
};

TEST_F(ArithmeticTest, ZeroIsCompatibleWithAnything) {
    // A plain zero takes the other operand's dimension and unit: 0 + 60 inches gives 60 inches
    // shown in feet.
    EXPECT_EQ(Operate(kOpAdd, Value(0), Feet(5)), std::nullopt);
    ExpectX(60, 1, kFeet);
    EXPECT_EQ(Operate(kOpAdd, Feet(5), Value(0)), std::nullopt);
    ExpectX(60, 1, kFeet);
    EXPECT_EQ(Operate(kOpSubtract, Value(0), SquareFeet(2)), std::nullopt);
    ExpectX(-288, 2, kFeet);
}

TEST_F(ArithmeticTest, AdditionConvertsTheRightOperandToTheLeftUnit) {
    EXPECT_EQ(Operate(kOpSubtract, Feet(5), Inches(3)), std::nullopt);
    ExpectX(57, 1, kFeet);
    // Metre values are held in metres: 1 m + 1 in = 1 + 0.0254 = 1.0254.
    EXPECT_EQ(Operate(kOpAdd, Value(1, 1, kMetre), Inches(1)), std::nullopt);
    ExpectX(1.0254, 1, kMetre);
    // An inch fraction added to feet-inch shows as feet-inch.
    EXPECT_EQ(Operate(kOpAdd, Value(3, 1, kInchFraction), Value(60, 1, kFeetInch)), std::nullopt);
    ExpectX(63, 1, kFeetInch);
    EXPECT_EQ(Operate(kOpAdd, Value(2.5), Value(4)), std::nullopt);
    ExpectX(6.5, 0, kNoUnit);
}

TEST_F(ArithmeticTest, AdditionOfUnlikeDimensionsIsADimError) {
    // A nonzero plain number is no length, whichever side it is on; degrees are unlike a length
    // despite dimension 0.
    EXPECT_EQ(Operate(kOpAdd, Value(3), Feet(5)), kMsgDimension);
    EXPECT_EQ(Operate(kOpAdd, Feet(5), Value(3)), kMsgDimension);
    EXPECT_EQ(Operate(kOpSubtract, SquareFeet(1), Feet(1)), kMsgDimension);
    EXPECT_EQ(Operate(kOpAdd, Degrees(10), Feet(1)), kMsgDimension);
}

TEST_F(ArithmeticTest, LengthsMultiplyUpToAVolume) {
    // 60 × 60 = 3600 square inches, then × 60 = 216000 cubic inches; a fourth length, or area
    // times area, would pass dimension 3 and is refused.
    EXPECT_EQ(Operate(kOpMultiply, Feet(5), Feet(5)), std::nullopt);
    ExpectX(3600, 2, kFeet);
    const DimValue area = X();
    EXPECT_EQ(Operate(kOpMultiply, area, Feet(5)), std::nullopt);
    ExpectX(216000, 3, kFeet);
    const DimValue volume = X();
    EXPECT_EQ(Operate(kOpMultiply, volume, Feet(5)), kMsgDimension);
    EXPECT_EQ(Operate(kOpMultiply, area, SquareFeet(1)), kMsgDimension);
}

TEST_F(ArithmeticTest, PlainFactorKeepsTheUnit) {
    EXPECT_EQ(Operate(kOpMultiply, Value(3), Feet(5)), std::nullopt);
    ExpectX(180, 1, kFeet);
    EXPECT_EQ(Operate(kOpMultiply, Feet(5), Value(3)), std::nullopt);
    ExpectX(180, 1, kFeet);
    EXPECT_EQ(Operate(kOpMultiply, Value(3), Value(4)), std::nullopt);
    ExpectX(12, 0, kNoUnit);
}

TEST_F(ArithmeticTest, Division) {
    // 120 / 24 = 5, plain; 14400 / 120 = 120 inches; 12 / 3 = 4 because both lengths are held in
    // inches.
    EXPECT_EQ(Operate(kOpDivide, Feet(10), Feet(2)), std::nullopt);
    ExpectX(5, 0, kNoUnit);
    EXPECT_EQ(Operate(kOpDivide, SquareFeet(100), Feet(10)), std::nullopt);
    ExpectX(120, 1, kFeet);
    EXPECT_EQ(Operate(kOpDivide, Feet(10), Value(4)), std::nullopt);
    ExpectX(30, 1, kFeet);
    EXPECT_EQ(Operate(kOpDivide, Feet(1), Inches(3)), std::nullopt);
    ExpectX(4, 0, kNoUnit);
    EXPECT_EQ(Operate(kOpDivide, Feet(10), SquareFeet(2)), kMsgDimension);
    EXPECT_EQ(Operate(kOpDivide, Value(1), Value(0)), kMsgMath);
    EXPECT_EQ(Operate(kOpDivide, Feet(10), Value(0)), kMsgMath);
}

TEST_F(ArithmeticTest, Reciprocal) {
    EXPECT_EQ(Operate(kOpReciprocal, Value(4)), std::nullopt);
    ExpectX(0.25, 0, kNoUnit);
    EXPECT_EQ(Operate(kOpReciprocal, Feet(5)), kMsgDimension);
    EXPECT_EQ(Operate(kOpReciprocal, Value(0)), kMsgMath);
}

TEST_F(ArithmeticTest, SquareRoot) {
    EXPECT_EQ(Operate(kOpSquareRoot, SquareFeet(100)), std::nullopt);
    ExpectX(120, 1, kFeet);
    EXPECT_EQ(Operate(kOpSquareRoot, Value(16)), std::nullopt);
    ExpectX(4, 0, kNoUnit);
    // An acre becomes square feet first.
    EXPECT_EQ(Operate(kOpSquareRoot, Acres(1)), std::nullopt);
    // One acre becomes 43560 × 144 square inches, whose root is √43560 × 12 inches.
    ExpectX(std::sqrt(43560.0) * 12, 1, kFeet);
    EXPECT_EQ(Operate(kOpSquareRoot, Feet(10)), kMsgDimension);
    EXPECT_EQ(Operate(kOpSquareRoot, Value(-4)), kMsgMath);
}

TEST_F(ArithmeticTest, SquaresAndRightAngleSides) {
    // 36² = 1296 square inches; the hypotenuse of 36 and 48 inches is 60.
    EXPECT_EQ(Operate(kOpSquare, Feet(3)), std::nullopt);
    ExpectX(1296, 2, kFeet);
    EXPECT_EQ(Operate(kOpHypotenuse, Feet(3), Feet(4)), std::nullopt);
    ExpectX(60, 1, kFeet);
    // X is the hypotenuse: √(5² − 3²) = 4; swapped, the difference goes negative and fails.
    EXPECT_EQ(Operate(kOpLeg, Value(5), Value(3)), std::nullopt);
    ExpectX(4, 0, kNoUnit);
    EXPECT_EQ(Operate(kOpLeg, Value(3), Value(5)), kMsgMath);
    // A difference just below zero is taken as zero.
    EXPECT_EQ(Operate(kOpLeg, Value(1), Value(1.00001)), std::nullopt);
    ExpectX(0, 0, kNoUnit);
    EXPECT_EQ(Operate(kOpLegOrZero, Value(3), Value(5)), std::nullopt);
    ExpectX(0, 0, kNoUnit);
    // √(0.75² + 1) = √1.5625 = 1.25.
    EXPECT_EQ(Operate(kOpRootOfSquarePlusOne, Value(0.75)), std::nullopt);
    ExpectX(1.25, 0, kNoUnit);
}

TEST_F(ArithmeticTest, AcresTimesALengthAreAcreFeet) {
    // 2 acres × 3 feet = 6 acre-feet, held as 6, not in inches; dividing by the 3 feet gives 2
    // acres back.
    EXPECT_EQ(Operate(kOpMultiply, Acres(2), Feet(3)), std::nullopt);
    EXPECT_NEAR(X().dValue, 6, 1e-9);
    EXPECT_EQ(X().iUnit, kAcreFoot);
    const DimValue acreFeet = X();
    EXPECT_EQ(Operate(kOpDivide, acreFeet, Feet(3)), std::nullopt);
    EXPECT_NEAR(X().dValue, 2, 1e-9);
    EXPECT_EQ(X().iUnit, kAcre);
    EXPECT_EQ(Operate(kOpMultiply, Acres(2), SquareFeet(3)), kMsgDimension);
}

TEST_F(ArithmeticTest, Angles) {
    // Plain factors and divisors scale an angle, two angles divide to a plain ratio, and pairing
    // an angle with a length or a second angle in a product fails.
    EXPECT_EQ(Operate(kOpMultiply, Degrees(45), Value(2)), std::nullopt);
    ExpectX(90, 0, kDegree);
    EXPECT_EQ(Operate(kOpDivide, Degrees(90), Degrees(45)), std::nullopt);
    ExpectX(2, 0, kNoUnit);
    EXPECT_EQ(Operate(kOpDivide, Degrees(90), Value(4)), std::nullopt);
    ExpectX(22.5, 0, kDegree);
    EXPECT_EQ(Operate(kOpMultiply, Degrees(45), Feet(2)), kMsgDimension);
    EXPECT_EQ(Operate(kOpMultiply, Degrees(45), Degrees(45)), kMsgDimension);
    EXPECT_EQ(Operate(kOpDivide, Feet(2), Degrees(45)), kMsgDimension);
}

TEST_F(ArithmeticTest, OverflowIsAMathError) {
    // 1e400 exceeds the largest double, so the product is reported as an overflow.
    EXPECT_EQ(Operate(kOpMultiply, Value(1e200), Value(1e200)), kMsgOverflow);
}

TEST_F(ArithmeticTest, UnknownOperationIsAnInternalError) {
    // KeyOperate handles no operation 25, so it raises the internal error and names itself in
    // gsFaultPlace; kOpNothing leaves X untouched.
    EXPECT_EQ(Operate(25, Value(1), Value(1)), kMsgInternal);
    EXPECT_EQ(gKey.gsFaultPlace, "KeyOperate");
    EXPECT_EQ(Operate(kOpNothing, Value(7), Value(1)), std::nullopt);
    ExpectX(7, 0, kNoUnit);
}

// The unit a multiplication or division of two dimensioned values is shown in.
class ResultUnitTest : public ArithmeticTest {
protected:
    // AdjustResultUnit works on the display value and on the request bits the preceding Operate
    // left in giModifiers, so it must follow that call.
    void Adjust() {
        DisplayValue() = X();
        AdjustResultUnit();
    }
};

TEST_F(ResultUnitTest, MixedFamiliesGoToTheDefaultUnitOfTheDimension) {
    // 6 in × 144 in mixes families: the request bit is set, the same-family bit clear.
    ASSERT_EQ(Operate(kOpMultiply, Inches(6), Feet(12)), std::nullopt);
    EXPECT_NE(gKey.giModifiers & kModResultUnit, 0);
    EXPECT_EQ(gKey.giModifiers & kModSameFamily, 0);
    Adjust();
    EXPECT_EQ(DisplayValue().iUnit, kFeet);
    EXPECT_EQ(DisplayValue().iDim, 2);
    // 864 square inches, still held in inches under the feet unit: 864 / 144 = 6.
    EXPECT_NEAR(DisplayValue().dValue / 144, 6, 1e-9);

    // Cleared before each of the two products so Adjust sees only the last one's bits.
    gKey.giModifiers = 0;
    ASSERT_EQ(Operate(kOpMultiply, Feet(10), Feet(12)), std::nullopt);
    gKey.giModifiers = 0;   // the request bits live for one key
    ASSERT_EQ(Operate(kOpMultiply, X(), Inches(9)), std::nullopt);
    Adjust();
    // The mixed volume goes to yards, and the number itself is then in cubic yards: 17280 × 9 =
    // 155520 cubic inches, 90 cubic feet, 90 / 27.
    EXPECT_EQ(DisplayValue().iUnit, kYard);
    EXPECT_EQ(DisplayValue().iDim, 3);
    EXPECT_NEAR(DisplayValue().dValue, 90.0 / 27, 1e-9);
}

TEST_F(ResultUnitTest, SameFamilyStaysWithoutPreference) {
    // Feet by feet is one family, so the result keeps feet and its 72 × 144 square inches.
    ASSERT_EQ(Operate(kOpMultiply, Feet(12), Feet(6)), std::nullopt);
    EXPECT_NE(gKey.giModifiers & kModSameFamily, 0);
    Adjust();
    EXPECT_EQ(DisplayValue().iUnit, kFeet);
    EXPECT_NEAR(DisplayValue().dValue, 72 * 144, 1e-9);
}

TEST_F(ResultUnitTest, PreferredUnitWins) {
    // Index 2 is the area dimension; the preference applies even within one family: 72 square feet
    // become 8 square yards.
    gPrefs.gaixPreferredDisplayUnit[2] = kYard;
    ASSERT_EQ(Operate(kOpMultiply, Feet(12), Feet(6)), std::nullopt);
    Adjust();
    EXPECT_EQ(DisplayValue().iUnit, kYard);
    EXPECT_NEAR(DisplayValue().dValue, 8, 1e-9);
}

TEST_F(ResultUnitTest, NoRequestForPlainOrMetricOperands) {
    // A plain factor, or two metric lengths, set no request bit, so no unit adjustment is asked.
    ASSERT_EQ(Operate(kOpMultiply, Feet(12), Value(2)), std::nullopt);
    EXPECT_EQ(gKey.giModifiers & kModResultUnit, 0);
    ASSERT_EQ(Operate(kOpMultiply, Value(2, 1, kMetre), Value(3, 1, kCentimetre)), std::nullopt);
    EXPECT_EQ(gKey.giModifiers & kModResultUnit, 0);
}

}  // namespace
}  // namespace jl::testing
