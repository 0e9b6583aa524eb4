// Number entry: what the display echoes while a number is keyed, and the
// value the keyed number becomes.
#include <algorithm>
#include <cmath>

#include "engine_fixture.h"
#include "numbers/entry.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

using EntryTest = EngineTest;

struct EchoCase {
    const char* keys;
    const char* main;
    const char* fraction;
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class EntryEchoTest : public EngineTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(EntryEchoTest, EchoesTheKeyedNumber) {
    Press(GetParam().keys);
    EXPECT_EQ(Main(), GetParam().main);
    EXPECT_EQ(Fraction(), GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryEchoTest,
    ::testing::Values(
        // Leading zeros are dropped, also through the double zero.
        EchoCase{"0 0 7", "      7", "      "}, EchoCase{"#45 5", "      5", "      "},
        EchoCase{"5 #45", "    500", "      "}, EchoCase{"0.05", "    0.05", "      "},
        // Seven digits, or seven and the point; surplus digits are ignored.
        EchoCase{"23456789", "2345678", "      "}, EchoCase{"123.4567891", "123.4567", "      "},
        // An eighth digit after a leading 1.
        EchoCase{"19999999", "19999999", "      "}, EchoCase{"199999999", "19999999", "      "},
        // A point after more than five digits: two cents go to the fraction field.
        EchoCase{"123456.789", " 123456.", "78    "}, EchoCase{"12345.678", "12345.67", "      "},
        // Feet, inches and a fraction keyed as spoken.
        EchoCase{"5 feet 6 inch 3 \\ 8", "   5- 6", " 3 / 8"}, EchoCase{"5 feet 11", "   5-11", "      "},
        EchoCase{"1234 feet 6", "1234- 6", "      "},
        // Full inches or numerator fields pass the next digit on.
        EchoCase{"5 feet 11 3", "   5-11", " 3    "}, EchoCase{"5 inch 1 5 1 6", "      5", "15//16"},
        EchoCase{"5 inch 3 \\ 4", "      5", " 3 / 4"},
        // No fraction for a metric unit or an area.
        EchoCase{"5 meter \\", "      5", "      "}, EchoCase{"10 feet feet \\", "     10", "      "},
        // Too many feet digits leave no room for inches: the digit starts anew.
        EchoCase{"12345 feet 6", "      6", "      "},
        // The bar takes the last two digits (or the only one) as the numerator.
        EchoCase{"15 \\ 16", "      0", "15//16"}, EchoCase{"3 \\ 32", "      0", " 3//32"},
        EchoCase{"2 15 \\ 16", "      2", "15//16"}, EchoCase{"5 inch 3", "      5", " 3    "},
        // A second point makes degrees, minutes and seconds.
        EchoCase{"12.5.", "   12.05.", "      "}, EchoCase{"12.30.15", " 12.30.15", "      "},
        // After a metre value a digit starts a new number.
        EchoCase{"5 meter 3", "      3", "      "},
        // Exponent entry and the change of sign.
        EchoCase{"1.5 conv \\ 12", "    1.5 ", "12    "}, EchoCase{"1.5 #16 \\ 12 conv -", "    1.5\xAF", "12    "},
        EchoCase{"5 conv -", "-     5", "      "}, EchoCase{"1234567 conv -", "1234567", "      "}));

TEST_F(EntryTest, FullWidthNegativeEntryShowsItsMinusInTheLeftField) {
    Press("1234567 conv -");
    EXPECT_EQ(Left(), "   _");
}

TEST_F(EntryTest, DmsEntryShowsItsWordAndInchesLightFromTheInchPart) {
    Press("12.5.");
    EXPECT_EQ(Left(), "DMS ");

    Press("on/c 5 feet 6");
    EXPECT_TRUE(Lit("FEET"));
    EXPECT_FALSE(Lit("INCH"));
    Press("inch");
    EXPECT_TRUE(Lit("INCH"));
}

TEST_F(EntryTest, RepeatedUnitKeyStepsTheDimension) {
    Press("10 feet");
    EXPECT_FALSE(Lit("SQ"));
    Press("feet");
    EXPECT_TRUE(Lit("SQ"));
    EXPECT_TRUE(Lit("FEET"));
    Press("feet");
    EXPECT_TRUE(Lit("CU"));
    Press("feet");
    EXPECT_FALSE(Lit("SQ"));
    EXPECT_FALSE(Lit("CU"));
}

struct ValueCase {
    const char* keys;
    double value;   // in the storage unit: feet values are held in inches
    int16_t unit;
    int16_t dim;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class EntryValueTest : public EngineTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(EntryValueTest, BecomesTheValue) {
    Press(GetParam().keys);
    EntryToValue();
    EXPECT_NEAR(X().dValue, GetParam().value, 1e-9 * std::max(1.0, std::fabs(GetParam().value)));
    EXPECT_EQ(X().iUnit, GetParam().unit);
    EXPECT_EQ(X().iDim, GetParam().dim);
    EXPECT_EQ(Reg(kLastKeyed).dValue, X().dValue);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryValueTest,
    ::testing::Values(ValueCase{"0 0 7", 7, kNoUnit, 0}, ValueCase{"19999999", 19999999, kNoUnit, 0},
                      ValueCase{"123456.789", 123456.78, kNoUnit, 0},
                      ValueCase{"5 feet 6 inch 3 \\ 8", 66.375, kFeetInch, 1},
                      ValueCase{"5 feet 6", 66, kFeetInch, 1},
                      ValueCase{"15 \\ 16", 0.9375, kInchFraction, 1},
                      ValueCase{"2 15 \\ 16", 2.9375, kInchFraction, 1},
                      // Without a bar the numerator counts in the shown sixteenths.
                      ValueCase{"5 inch 3", 5.1875, kInchFraction, 1},
                      ValueCase{"5 inch 3 \\ 4", 5.75, kInchFraction, 1},
                      ValueCase{"5 inch 1 5 1 6", 5.9375, kInchFraction, 1},
                      ValueCase{"5 feet 11 3", 71.1875, kFeetInch, 1},
                      ValueCase{"12.5.", 12.0 + 5.0 / 60.0, kDms, 0},
                      ValueCase{"12.30.15", 12.5 + 15.0 / 3600.0, kDms, 0},
                      ValueCase{"10 feet feet", 1440, kFeet, 2},
                      ValueCase{"2 feet feet feet", 3456, kFeet, 3},
                      ValueCase{"3 yds", 3, kYard, 1}, ValueCase{"5 meter", 5, kMetre, 1},
                      ValueCase{"1.5 conv \\ 12", 1.5e12, kNoUnit, 0},
                      ValueCase{"1.5 #16 \\ 12 conv -", 1.5e-12, kNoUnit, 0},
                      ValueCase{"5 conv -", -5, kNoUnit, 0},
                      ValueCase{"5 feet 6 conv -", -66, kFeetInch, 1},
                      // A decimal length is shown as decimals.
                      ValueCase{"2.5 feet", 30, kDecimalFeet, 1}, ValueCase{"2.5 inch", 2.5, kDecimalInch, 1}));

TEST_F(EntryTest, CentsAreKeptAsTwoDecimals) {
    Press("123456.789");
    EntryToValue();
    EXPECT_EQ(X().iDecimals, 2);
}

TEST_F(EntryTest, CentsOfAnAreaLeaveFeetInchDisplayAlone) {
    Press("123456.5 feet feet = 5 feet 6 inch =");
    EXPECT_EQ(Main(), "   5- 6");
}

TEST_F(EntryTest, KeyedDenominatorRaisesTheAccuracyUntilTheNextClear) {
    Press("3 \\ 32");
    EntryToValue();
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 4);   // 1/32

    Press("on/c 1 \\ 64");
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);
    EntryToValue();
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 5);   // 1/64

    Press("on/c 1 \\ 4");
    EntryToValue();
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);   // a coarser denominator leaves it
}

TEST_F(EntryTest, ExponentKeySwitchesTheExponentDisplayOnAndSavesIt) {
    Press("2 conv \\");
    EXPECT_TRUE(gPrefs.gbIsExponentEnabled);
    EXPECT_EQ(platform.settings["joistline-tests_231_big/settings/gbIsExponentEnabled-K217"], "True");
}

TEST_F(EntryTest, ExponentKeepsTheUnitOfTheNumberBeingKeyed) {
    Press("5 meter conv \\ 3 =");
    EXPECT_EQ(Main(), "5000.000");
    EXPECT_TRUE(Lit("M"));
}

TEST_F(EntryTest, ExponentKeyRightAfterClearDoesNothing) {
    Press("on/c conv \\ 5");
    EXPECT_FALSE(gPrefs.gbIsExponentEnabled);
    EXPECT_EQ(Main(), "      5");
    EXPECT_EQ(Fraction(), "      ");
}

TEST_F(EntryTest, EntryErrors) {
    // More than two minute digits.
    Press("12.345.");
    EXPECT_EQ(Main(), "Error");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_FALSE(gEntry.gbEntryActive);
    ASSERT_GT(TapeRows(), 0u);
    EXPECT_EQ(LastTapeRow()[kTapeValue], "DIM ERROR");
    Press("7");
    EXPECT_EQ(Main(), "      7");

    // The exponent on a full digit field.
    Press("on/c 1234567 conv \\");
    EXPECT_EQ(Main(), "Error");
    EXPECT_EQ(Left(), "ENT ");
    EXPECT_EQ(gKey.giLastKey, kNoKey);
}

TEST_F(EntryTest, MetricEntryTakesNoSecondUnitWhenTheIgnoreUnitJumperIsOn) {
    gMachine.jumpers[6] = true;
    Press("5 meter feet");
    EXPECT_EQ(Main(), "      5");
    EXPECT_TRUE(Lit("M"));
    EXPECT_FALSE(Lit("FEET"));
    EntryToValue();
    EXPECT_EQ(X().iUnit, kMetre);
}

// Each backspace undoes one step, last keyed first.
TEST_F(EntryTest, BackspaceUndoesAFeetInchFractionStepByStep) {
    Press("5 feet 6 inch 3 \\ 8");
    const struct {
        const char* main;
        const char* fraction;
        bool feet;
        bool inch;
    } steps[] = {
        {"   5- 6", " 3 /  ", true, true},    // the denominator
        {"   5- 6", "      ", true, true},    // the bar with the numerator
        {"   5- 6", "      ", true, false},   // the inch mark
        {"      5", "      ", true, false},   // the inches
        {"      5", "      ", false, false},  // the feet unit
        {"      0.", "      ", false, false},  // the number itself
    };
    for (const auto& step : steps) {
        Press("bksp");
        EXPECT_EQ(Main(), step.main);
        EXPECT_EQ(Fraction(), step.fraction);
        EXPECT_EQ(Lit("FEET"), step.feet);
        EXPECT_EQ(Lit("INCH"), step.inch);
    }
    EXPECT_FALSE(gEntry.gbEntryActive);
}

TEST_F(EntryTest, BackspaceOnDecimalsTakesThePointWithItsDigit) {
    Press("12.5");
    Press("bksp");
    EXPECT_EQ(Main(), "     12.");
    Press("bksp");
    EXPECT_EQ(Main(), "      1");
    EXPECT_FALSE(gEntry.gtEntry.bPoint);

    Press("on/c 1. bksp");
    EXPECT_FALSE(gEntry.gbEntryActive);
}

TEST_F(EntryTest, BackspaceUndoesDmsAndExponent) {
    Press("12.30.15 bksp bksp");
    EXPECT_EQ(Main(), "   12.30.");
    EXPECT_EQ(Left(), "DMS ");
    Press("bksp");
    EXPECT_EQ(Main(), "   12.30");   // back to a decimal number
    EXPECT_EQ(Left(), "    ");
    EXPECT_FALSE(gEntry.gtEntry.bDms);

    Press("on/c 1.5 conv \\ 12 bksp bksp");
    EXPECT_EQ(Main(), "    1.5 ");
    EXPECT_EQ(Fraction(), "      ");
    Press("bksp");
    EXPECT_FALSE(gEntry.gtEntry.bExponent);
    EXPECT_EQ(Main(), "      1.");
}

TEST_F(EntryTest, BackspaceWithoutEntryChangesNothing) {
    Press("bksp");
    EXPECT_EQ(Main(), "      0.");
    EXPECT_FALSE(gEntry.gbEntryActive);
}

}  // namespace
}  // namespace jl::testing
