// Value formatting as the display shows it: feet-inch-fractions, inch
// fractions, decimals, degrees and degrees-minutes-seconds.
#include "engine_fixture.h"
#include "numbers/formatting.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

// Each case is a value already in its storage unit (feet-based lengths in inches, areas in square
// inches, volumes in cubic inches) with its dimension and unit, and the text the display must make
// of it; the name only labels the case in test output.
struct FormatCase {
    const char* name;
    double value;   // feet values in inches
    int16_t dim;
    int16_t unit;
    const char* main;
    const char* fraction;   // the fraction field without blanks
};

// Without this overload the test output would print the raw bytes of the case rather than its
// name.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatTest : public EngineTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    // Writes the value straight into the display register, so no key entry or chain step is
    // involved, and then refreshes so the formatting code runs on exactly this value.
    void Show(const FormatCase& c) {
        Reg(DisplayRegister()) = DimValue{c.value, c.dim, c.unit, 0, -1, false};
        RefreshDisplay();
    }
};

// The fraction is checked on gsFractionText rather than Fraction() because the cases give it
// without the padding blanks.
TEST_P(FormatTest, Shows) {
    Show(GetParam());
    EXPECT_EQ(Main(), GetParam().main);
    EXPECT_EQ(gPanel.gsFractionText, GetParam().fraction);
}

// Worked values: 66.03125 inches is 5 ft 6 1/32 in, and half a sixteenth rounds up to 1/16;
// 11.96875 is 11 31/32 in, which rounds to 12 inches and so carries into a whole foot, 1- 0; 1500
// inches is 125 feet exactly.
INSTANTIATE_TEST_SUITE_P(
    AtOneSixteenth, FormatTest,
    ::testing::Values(
        // Half a sixteenth rounds up.
        FormatCase{"5ft 6 1/32in", 66.03125, 1, kFeetInch, "   5- 6", "1/16"},
        FormatCase{"5ft 6 31/64in", 66.484375, 1, kFeetInch, "   5- 6", "1/2"},
        // The rounding carries into the feet.
        FormatCase{"11 31/32in as feet", 11.96875, 1, kFeetInch, "   1- 0", ""},
        FormatCase{"0ft 11in", 11, 1, kFeetInch, "   0-11", ""},
        FormatCase{"125ft", 1500, 1, kFeetInch, " 125- 0", ""},
        FormatCase{"5ft 6in generic feet", 66, 1, kFeet, "   5- 6", ""},
        // Ten thousand feet and more show as decimal feet.
        FormatCase{"10000ft", 120000, 1, kFeetInch, "  10000.", ""},
        FormatCase{"1/2in", 0.5, 1, kInchFraction, "      0", "1/2"},
        FormatCase{"2 31/32in", 2.96875, 1, kInchFraction, "      3", ""},
        FormatCase{"1234567in", 1234567, 1, kInchFraction, "1234567", ""},
        // Decimals: up to six significant ones, halves away from zero.
        FormatCase{"12", 12, 0, kNoUnit, "     12.", ""},
        FormatCase{"1234.5678", 1234.5678, 0, kNoUnit, "1234.568", ""},
        FormatCase{"2.0000005", 2.0000005, 0, kNoUnit, "2.000001", ""},
        // Four integer digits leave three decimals.
        FormatCase{"9999.997", 9999.997, 0, kNoUnit, "9999.997", ""},
        FormatCase{"decimal feet", 30, 1, kDecimalFeet, "     2.5", ""},
        FormatCase{"square feet", 1440, 2, kFeet, "     10.", ""},
        FormatCase{"cubic feet", 3456, 3, kFeet, "      2.", ""},
        FormatCase{"decimal inches", 2.5, 1, kDecimalInch, "     2.5", ""},
        // Metres with three decimals, degrees with two and a degree sign.
        FormatCase{"1 metre", 1, 1, kMetre, "   1.000", ""},
        FormatCase{"square metres", 1.5, 2, kMetre, "     1.5", ""},
        FormatCase{"45 degrees", 45, 0, kDegree, "   45.00", "\xBA"},
        FormatCase{"12.5 degrees DMS", 12.5, 0, kDms, " 12.30.00", ""},
        // Seconds are cut, not rounded.
        FormatCase{"12 30 59.9 DMS", 12.5 + 59.9 / 3600, 0, kDms, " 12.30.59", ""},
        FormatCase{"1000 degrees DMS", 1000, 0, kDms, " 1000.00", "\xBA"}));

using FormattingTest = EngineTest;

// The same as FormatTest::Show for tests that need no table of cases.
void ShowValue(double value, int16_t dim, int16_t unit) {
    Reg(DisplayRegister()) = DimValue{value, dim, unit, 0, -1, false};
    RefreshDisplay();
}

// At the default accuracy a fixed fraction keeps sixteenths, so 0.5 shows as 8/16; without it the
// fraction is reduced to 1/2.
TEST_F(FormattingTest, FixedFractionKeepsTheAccuracysDenominator) {
    gPrefs.gbFixedFraction = true;
    ShowValue(0.5, 1, kInchFraction);
    EXPECT_EQ(gPanel.gsFractionText, "8/16");
    gPrefs.gbFixedFraction = false;
    ShowValue(0.5, 1, kInchFraction);
    EXPECT_EQ(Fraction(), " 1 / 2");
}

TEST_F(FormattingTest, AccuracyAndSixtyFourths) {
    gPrefs.gixDenominatorAccuracy = 2;   // 1/8
    ShowValue(0.3125, 1, kInchFraction);   // 5/16 rounds up to 3/8
    EXPECT_EQ(gPanel.gsFractionText, "3/8");

    gPrefs.gbSixtyFourths = true;
    ShowValue(0.515625, 1, kInchFraction);
    EXPECT_EQ(gPanel.gsFractionText, "33/64");
    EXPECT_EQ(DisplayedDenominator(), 64);
}

// The word appears only while the value is shown as degrees-minutes-seconds; 1000 degrees is shown
// with a degree sign instead, so the left field stays blank.
TEST_F(FormattingTest, DmsShowsItsWord) {
    ShowValue(12.5, 0, kDms);
    EXPECT_EQ(Left(), "DMS ");
    ShowValue(1000, 0, kDms);
    EXPECT_EQ(Left(), "    ");
}

// The floating preferences drop the fixed count of decimals: 1 metre loses its three zeros and
// 45.125 degrees keeps a third decimal.
TEST_F(FormattingTest, FloatingPreferences) {
    gPrefs.gbIsLinearMetricFloat = true;
    ShowValue(1, 1, kMetre);
    EXPECT_EQ(Main(), "      1.");

    gPrefs.gbIsDegreeFloat = true;
    ShowValue(45.125, 0, kDegree);
    EXPECT_EQ(Main(), "  45.125");
}

// 1234567.4 still fits the seven-digit budget and is cut to its integer digits, 12345678 needs
// eight and gives an empty string, and the "00" pattern pads 0.5 to two decimals.
TEST_F(FormattingTest, DecimalTextIsCutToTheDigitBudget) {
    EXPECT_EQ(FormatDecimal(1234567.4, 7, "######"), "1234567.");
    EXPECT_EQ(FormatDecimal(12345678, 7, "######"), "");
    EXPECT_EQ(FormatDecimal(0.5, 7, "00"), "0.50");
}

}  // namespace
}  // namespace jl::testing
