// Chained arithmetic: left-to-right order, repeated equals, percent, the
// one-operand keys, change of sign, cost and the unit of results.
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

using ChainTest = EngineTest;

struct KeysAndResult {
    const char* keys;
    const char* main;
};

TEST_F(ChainTest, PlainCalculations) {
    const KeysAndResult cases[] = {
        {"2 + 3 x 4 =", "20."},          // strictly left to right
        {"10 - 4 / 3 =", "2."},
        {"5 + =", "10."},                // the shown value doubles as the right operand
        {"5 x =", "25."},
        {"2 x 3 = =", "18."},            // equals again repeats "x 3"
        {"2 x 3 = = =", "54."},
        {"10 - 3 = =", "4."},
        {"2 x 3 = 4 =", "8."},           // a new number takes the last left operand's place
        {"5 + x 3 =", "15."},            // the second operator replaces the first
        {"5 x - + 3 =", "8."},
        {"1 + 2 + 3 + 4 =", "10."},
        {"7 =", "7."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
        EXPECT_EQ(gChain.giChainIndex, 0);
    }
}

TEST_F(ChainTest, NumberAfterALengthTakesItsUnit) {
    Press("5 feet + 3 =");
    EXPECT_EQ(Shown(), "8- 0");
    EXPECT_TRUE(Lit("FEET"));
    EXPECT_EQ(DisplayValue().dValue, 96.0);

    Press("on/c on/c 5 feet x 3 =");
    EXPECT_EQ(Shown(), "15- 0");

    // Only + and - lend the unit; a plain divisor keeps the length a length.
    Press("on/c on/c 10 inch - 4 =");
    EXPECT_EQ(Shown(), "6");
    EXPECT_TRUE(Lit("INCH"));
}

TEST_F(ChainTest, Percent) {
    const KeysAndResult cases[] = {
        {"200 + 15 %", "230."}, {"200 - 15 %", "170."}, {"200 x 15 %", "30."},
        {"30 / 15 %", "200."},  {"15 %", "0.15"},        {"200 + 15 % =", "230."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
    }

    Press("on/c on/c 100 feet + 10 %");
    EXPECT_EQ(Shown(), "110- 0");
    EXPECT_TRUE(Lit("FEET"));

    // The result of a percent goes on like any other.
    Press("on/c on/c 200 + 15 % + 20 =");
    EXPECT_EQ(Shown(), "250.");
}

// A percent result counts as entered for the key right after % only: any
// other key, a clear or switching off ends it; prefixes keep it.
TEST_F(ChainTest, PercentResultLastsOneKey) {
    const struct {
        const char* after;
        bool kept;
    } cases[] = {
        {"", true}, {"conv", true}, {"rcl", true}, {"store", true}, {"5", false}, {"feet", false},
        {"=", false}, {"on/c", false}, {"on/c on/c", false}, {"off on/c", false}, {"m+", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Press(std::string("on/c on/c 200 x 15 % ") + c.after);
        EXPECT_EQ(gKey.gbPercentResult, c.kept);
    }
    Press("on/c on/c 200 x 15 %");
    HardwareResetCommand();
    EXPECT_FALSE(gKey.gbPercentResult);
}

TEST_F(ChainTest, PercentageWithAUnitIsADimensionError) {
    Press("200 + 15 feet %");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_EQ(Main(), "Error");
    EXPECT_EQ(gChain.giChainIndex, -1);
}

TEST_F(ChainTest, OneOperandKeysLeaveThePendingOperation) {
    const KeysAndResult cases[] = {
        {"5 + 9 conv bksp =", "8."},          // 5 + root of 9
        {"5 + conv bksp =", "7.236068"},      // 5 + root of 5
        {"4 conv /", "0.25"},
        {"2 + 4 conv / =", "2.25"},
        {"3 conv %", "9."},
        {"10 - 3 conv % =", "1."},
        {"16 conv bksp conv bksp", "2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
    }
}

TEST_F(ChainTest, OneOperandKeysOnLengths) {
    // The square of a length is an area, the root of an area a length.
    Press("3 feet conv %");
    EXPECT_TRUE(Lit("SQ"));
    EXPECT_TRUE(Lit("FEET"));
    EXPECT_EQ(DisplayValue().iDim, 2);
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 9 * 144.0);

    Press("on/c on/c 9 feet feet conv bksp");
    EXPECT_EQ(Shown(), "3- 0");

    // No reciprocal of a length, no root of a length, no root of a negative.
    const char* failing[][2] = {
        {"5 feet conv /", "DIM "}, {"5 feet conv bksp", "DIM "}, {"9 conv - conv bksp", "MATH"}, {"0 conv /", "MATH"}};
    for (const auto& f : failing) {
        SCOPED_TRACE(f[0]);
        Press(std::string("on/c on/c ") + f[0]);
        EXPECT_EQ(Left(), f[1]);
        EXPECT_EQ(Main(), "Error");
    }
}

TEST_F(ChainTest, ChangeSign) {
    // During an entry the entry's sign flips.
    Press("5 + 3 conv - =");
    EXPECT_EQ(Shown(), "2.");

    // On a result the shown value is negated and can be calculated with.
    Press("on/c on/c 6 x 2 = conv -");
    EXPECT_EQ(DisplayValue().dValue, -12.0);
    Press("+ 20 =");
    EXPECT_EQ(Shown(), "8.");

    // Twice gives the number back.
    Press("on/c on/c 7 conv - conv - =");
    EXPECT_EQ(Shown(), "7.");
}

TEST_F(ChainTest, CostOfBoardFeetIsPricedPerThousand) {
    Press("500 conv 8 x 450 conv 0");
    EXPECT_EQ(Left(), "  $ ");
    EXPECT_EQ(Shown(), "225.");
    EXPECT_EQ(Fraction().substr(0, 2), "00");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 225.0);
    EXPECT_EQ(DisplayValue().iUnit, 0);
}

TEST_F(ChainTest, CostOfOtherQuantities) {
    // Feet are priced by the foot, a plain quantity as it is; cents are rounded.
    Press("12 feet x 1.255 conv 0");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 15.06);
    EXPECT_EQ(Shown(), "15.");
    EXPECT_EQ(Fraction().substr(0, 2), "06");

    Press("on/c on/c 3 x 2.125 conv 0");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 6.38);

    // The price must be a plain number.
    Press("on/c on/c 3 x 2 feet conv 0");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_EQ(Main(), "Error");
}

TEST_F(ChainTest, UnitOfAProduct) {
    Press("12 feet x 6 inch =");
    EXPECT_EQ(Shown(), "6.");
    EXPECT_TRUE(Lit("SQ"));
    EXPECT_TRUE(Lit("FEET"));

    Press("on/c on/c 10 feet x 12 feet x 9 inch =");
    EXPECT_EQ(Shown(), "3.333333");
    EXPECT_TRUE(Lit("CU"));
    EXPECT_TRUE(Lit("YD"));
}

TEST_F(ChainTest, PreferredUnitOfAResult) {
    gPrefs.gaixPreferredDisplayUnit[2] = kYard;
    Press("12 feet x 6 inch =");
    EXPECT_EQ(Shown(), "0.666667");
    EXPECT_TRUE(Lit("SQ"));
    EXPECT_TRUE(Lit("YD"));

    gPrefs.gaixPreferredDisplayUnit[3] = kFeet;
    Press("on/c on/c 10 feet x 12 feet x 9 inch =");
    EXPECT_EQ(Shown(), "90.");
    EXPECT_TRUE(Lit("CU"));
    EXPECT_TRUE(Lit("FEET"));
}

TEST_F(ChainTest, PiAndTheRecallOperators) {
    const KeysAndResult cases[] = {
        {"2 x conv + =", "6.283185"},
        {"rcl +", "3.141593"},
        {"5 + rcl - 3 =", "8."},   // Rcl with minus or divide does nothing
        {"5 + rcl / 3 =", "8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
    }
}

TEST_F(ChainTest, ErrorsEmptyTheChainAndTheCalculatorGoesOn) {
    const char* failing[][2] = {
        {"1 / 0 =", "MATH"},
        {"9 + 1 / 0 +", "MATH"},
        {"9 + 5 feet +", "DIM "},
        {"5 feet + 2 feet feet =", "DIM "},
        {"5 feet x 2 feet x 3 feet x 4 feet =", "DIM "},
    };
    for (const auto& f : failing) {
        SCOPED_TRACE(f[0]);
        Press(std::string("on/c on/c ") + f[0]);
        EXPECT_EQ(Left(), f[1]);
        EXPECT_EQ(Main(), "Error");
        EXPECT_EQ(gChain.giChainIndex, -1);
        // The next digit starts a fresh number and a fresh calculation.
        Press("7");
        EXPECT_EQ(Shown(), "7");
        Press("+ 2 =");
        EXPECT_EQ(Shown(), "9.");
    }
}

}  // namespace
}  // namespace jl::testing
