// The display panel composed from the display register: digit budget,
// eighth digit, extended digits, signs, overflow, errors, annunciators and
// the panel reading.
#include <set>

#include "engine/dispatch.h"
#include "engine_fixture.h"
#include "machine/calc_error.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

// Panel tests that set the display register directly and read back the composed fields.
class PanelTest : public EngineTest {
protected:
    // Defaults to a plain number: dimension 0 and no unit.
    void Show(double value, int16_t dim = 0, int16_t unit = kNoUnit) {
        // Writes the register directly, without going through key handling.
        Reg(DisplayRegister()) = DimValue{value, dim, unit, 0, -1, false};
        // As the key cycle refreshes: a value too large to compose shows as
        // the overflow message.
        RefreshShowingFailure();
    }

    // Indexes of the lit annunciator words, read from their fixed places on
    // the line after the memory slot.
    std::set<int> LitIndexes() const {
        // Seventeen words in fixed order; lit words appear as themselves, and unlit words must
        // still use the same width, because the offset advances by each word's length either way.
        static const char* const kWords[] = {"STORED", "^", "kG", "L", "B", "Ton", "Per", "CU", "SQ",
                                             "FEET",   "YD", "k", "C",  "M", "M",   "",    "INCH"};
        const std::string line = Annunciators();
        std::set<int> lit;
        // Starts at 1 to skip the one-character memory slot before the words.
        size_t at = 1;
        for (int i = 0; i < 17; ++i) {
            const std::string word = kWords[i];
            // The empty word takes no space and so can never be counted as lit.
            if (!word.empty() && line.compare(at, word.size(), word) == 0) lit.insert(i);
            at += word.size();
        }
        // The words add up to 35 characters, so a full line is 36; FEET starts at offset 22,
        // matching the 22 leading spaces in the key player's annunciator field.
        EXPECT_EQ(line.size(), at) << "annunciator line '" << line << "'";
        return lit;
    }
};

TEST_F(PanelTest, EighthDigitShowsALeadingOne) {
    // Seven digits plus a leading one fill eight places; the two decimals, 50, move to the
    // fraction field.
    Show(10000005.5);
    EXPECT_EQ(Main(), "10000005.");
    EXPECT_EQ(Fraction(), "50    ");
    EXPECT_EQ(Reading(), "10000005. 50");
}

TEST_F(PanelTest, EighthDigitOfFeetStepsByTenThousandFeet) {
    // The value is in inches: 125000000 / 12 = 10416666.67 feet, shown as 10416666. with 67 in the
    // fraction field.
    Show(125000000.0, 1, kDecimalFeet);   // 10416666.67 feet
    EXPECT_EQ(Main(), "10416666.");
    EXPECT_EQ(Fraction(), "67    ");
    EXPECT_TRUE(Lit("FEET"));
}

TEST_F(PanelTest, SixIntegerDigitsPutTwoDecimalsInTheFractionField) {
    // Six integer digits leave no room for decimals in the main field, so .789 rounds to 79 in the
    // fraction field.
    Show(123456.789);
    EXPECT_EQ(Main(), " 123456.");
    EXPECT_EQ(Fraction(), "79    ");
    EXPECT_EQ(Reading(), "123456. 79");

    // .001 rounds to 00 at two places, which shows as a blank fraction field.
    Show(123456.001);
    EXPECT_EQ(Main(), " 123456.");
    EXPECT_EQ(Fraction(), "      ");
    EXPECT_EQ(Reading(), "123456. ");
}

TEST_F(PanelTest, NegativeValuesPutTheMinusInFrontOrInTheLeftField) {
    // A short value has room for the minus in front of the digits.
    Show(-12.5);
    EXPECT_EQ(Main(), "-   12.5");
    EXPECT_EQ(Left(), "    ");

    // Seven digits fill the main field, so the minus moves to the fourth place of the left field.
    Show(-1234567);
    EXPECT_EQ(Main(), "1234567.");
    EXPECT_EQ(Left(), "   _");

    // A unit word keeps the minus mark in its fourth place.
    Show(-1234567, 0, kAcre);
    EXPECT_EQ(Left(), "ACR_");
}

TEST_F(PanelTest, SmallNegativeFractionKeepsItsMinusUntilItShowsAsZero) {
    // Minus one eighth of an inch shows as a minus with 0 and 1 / 8 in the fraction field.
    Show(-0.125, 1, kInchFraction);
    EXPECT_EQ(Main(), "-     0");
    EXPECT_EQ(Fraction(), " 1 / 8");

    Show(-1.0 / 64, 1, kInchFraction);   // rounds to nothing at 1/16
    EXPECT_EQ(Main(), "      0");
    EXPECT_EQ(Fraction(), "      ");

    Show(-0.0000001);
    EXPECT_EQ(Main(), "      0.");
}

TEST_F(PanelTest, HugeValueIsAMathError) {
    // 1e77 is too large to compose, so the refresh shows the math error and writes MATH ERROR on
    // the tape.
    Show(1e77);
    EXPECT_EQ(Main(), "Error");
    EXPECT_EQ(Left(), "MATH");
    ASSERT_GT(TapeRows(), 0u);
    EXPECT_EQ(LastTapeRow()[kTapeValue], "MATH ERROR");
    // The reading after a message is that of the cleared value.
    EXPECT_EQ(Reading(), "0. ");
}

TEST_F(PanelTest, ValueThatFitsNoUnitOverflows) {
    // 1e8 with no unit needs nine integer digits, one more than the panel has, so it shows the
    // overflow text.
    Show(1e8);
    EXPECT_EQ(Main(), " 0FL0  ");

    Show(1e8, 1, kMetre);   // metres have no larger unit
    EXPECT_EQ(Main(), " 0FL0  ");
}

TEST_F(PanelTest, InchesTooLargeForTheDigitsMoveUpToFeet) {
    // 2e7 inches / 12 = 1666666.67 feet, which fits, so only FEET (index 9) is lit and INCH is
    // not.
    Show(2e7, 1, kInch);   // 1666666.67 feet
    EXPECT_EQ(Main(), "1666666.");
    EXPECT_EQ(Fraction(), "67    ");
    EXPECT_EQ(LitIndexes(), (std::set<int>{9}));
}

TEST_F(PanelTest, ExponentFormWhenTheExponentDisplayIsOn) {
    // With exponents enabled, 123456789 shows as the mantissa 1.23457 with exponent 08 in the
    // fraction field.
    gPrefs.gbIsExponentEnabled = true;
    Show(123456789);
    EXPECT_EQ(Main(), "1.23457 ");
    EXPECT_EQ(Fraction(), "08    ");
    EXPECT_EQ(Reading(), "1.23457^  08");

    Show(0.0000001);
    // A negative exponent puts an exponent-minus byte in the last place of the main field.
    EXPECT_EQ(Main(), "1.00000\xAF");
    EXPECT_EQ(Fraction(), "07    ");

    // Below 1E-53 the value shows as zero.
    Show(1e-60);
    EXPECT_EQ(Main(), "      0.");
    EXPECT_EQ(Fraction(), "      ");
}

TEST_F(PanelTest, TinyValueWithoutExponentDisplayShowsZero) {
    Show(0.0000001);
    EXPECT_EQ(Main(), "      0.");
    EXPECT_EQ(Fraction(), "      ");
}

TEST_F(PanelTest, ReadingOfFeetInchAndDecimals) {
    // 149.1875 inches is 144 + 5.1875, so 12 feet 5 inches with .1875 = 3/16 in the fraction
    // field.
    Show(149.1875, 1, kFeetInch);   // 12 feet 5 3/16 inches
    EXPECT_EQ(Main(), "  12- 5");
    EXPECT_EQ(Reading(), "12- 5 3/16");

    Show(12.5);
    EXPECT_EQ(Reading(), "12.5 ");
}

TEST_F(PanelTest, DegreesCarryADegreeSign) {
    // The degree value keeps two decimals, and its sign takes the first place of the fraction
    // field.
    Show(45, 0, kDegree);
    EXPECT_EQ(Main(), "   45.00");
    EXPECT_EQ(Fraction(), "\xBA     ");
    // The sign is no exponent: the reading pastes back as 45 degrees.
    EXPECT_EQ(Reading(), "45.00 \xBA");
    Show(12.5, 0, kDegree);
    EXPECT_EQ(Reading().find('^'), std::string::npos);
}

TEST_F(PanelTest, UsersDecimalSeparator) {
    // The platform's separator replaces the point in the main field and the reading.
    platform.separator = ',';
    Show(12.5);
    EXPECT_EQ(Main(), "    12,5");
    EXPECT_EQ(Reading(), "12,5 ");

    Show(123456.789);
    EXPECT_EQ(Main(), " 123456,");
    EXPECT_EQ(Reading(), "123456, 79");
}

TEST_F(PanelTest, NothingShowsWhileOff) {
    Show(12.5);
    // After off every field is empty, whatever value was shown before.
    Press("off");
    EXPECT_EQ(Main(), "");
    EXPECT_EQ(Left(), "");
    EXPECT_EQ(Fraction(), "");
    EXPECT_EQ(Annunciators(), "");
}

// One row of the unit table: the unit and dimension shown, the indexes of kWords expected lit, and
// the expected left field.
struct UnitCase {
    int16_t unit;
    int16_t dim;
    std::set<int> lit;
    const char* left;
};

// Lets test output name a failing case by its unit and dimension.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << "unit " << c.unit << " dim " << c.dim; }

class UnitAnnunciatorTest : public PanelTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitAnnunciatorTest, LightsTheWordsOfTheUnit) {
    Show(12, GetParam().dim, GetParam().unit);
    EXPECT_EQ(LitIndexes(), GetParam().lit);
    EXPECT_EQ(Left(), GetParam().left);
}

// Indexes refer to kWords: for example feet at dimension 2 lights 8 and 9, SQ FEET, and at
// dimension 3 lights 7 and 9, CU FEET; units without words show theirs in the left field.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitAnnunciatorTest,
    ::testing::Values(UnitCase{kNoUnit, 0, {}, "    "}, UnitCase{kInchFraction, 1, {16}, "    "},
                      UnitCase{kDecimalInch, 1, {16}, "    "}, UnitCase{kFeetInch, 1, {9, 16}, "    "},
                      UnitCase{kFeet, 1, {9, 16}, "    "}, UnitCase{kDecimalFeet, 1, {9}, "    "},
                      UnitCase{kFeet, 2, {8, 9}, "    "}, UnitCase{kFeet, 3, {7, 9}, "    "},
                      UnitCase{kInch, 2, {8, 16}, "    "}, UnitCase{kYard, 3, {7, 10}, "    "},
                      UnitCase{kMillimetre, 1, {13, 14}, "    "}, UnitCase{kCentimetre, 1, {12, 13}, "    "},
                      UnitCase{kMetre, 2, {8, 13}, "    "}, UnitCase{kTon, 0, {5}, "    "},
                      UnitCase{kPound, 0, {3, 4}, "    "}, UnitCase{kKilogram, 0, {2}, "    "},
                      UnitCase{kMetricTon, 0, {5}, "MET "}, UnitCase{kBoardFeet, 0, {}, "BDFT"},
                      UnitCase{kAcre, 0, {}, "ACRE"}, UnitCase{kAcreFoot, 0, {}, "ACFT"}));

TEST_F(PanelTest, DecimalFeetInchFlagShowsFeetWithoutInches) {
    // With the flag, 66 inches shows as 5.5 feet and only FEET is lit.
    gPanel.gbDecimalFeetInch = true;
    Show(66, 1, kFeet);
    EXPECT_EQ(Main(), "     5.5");
    EXPECT_EQ(LitIndexes(), (std::set<int>{9}));
}

TEST_F(PanelTest, TestPatternLightsEverySegment) {
    // These keys show the test pattern, with every annunciator lit after the memory slot.
    Press("conv x = - -");
    EXPECT_EQ(Left(), "8888");
    EXPECT_EQ(Fraction(), "88//88");
    EXPECT_EQ(Annunciators(), "MSTORED^kGLBTonPerCUSQFEETYDkCMMINCH");
    EXPECT_EQ(Main(), "8.8.8.8.8.8.8.");
}

TEST_F(PanelTest, MessageWithoutWordShowsItsCode) {
    // Code 7 has no word of its own, so the text shows the code and the left field stays blank.
    gPanel.giDisplayMessage = 7;
    RefreshDisplay();
    EXPECT_EQ(Main(), "Error 7");
    EXPECT_EQ(Left(), "    ");
}

TEST_F(PanelTest, ComposingAMessageChangesNothing) {
    // Sets up an active entry with a pending conv prefix, so the checks below show that composing
    // message texts leaves both, and the tape, untouched.
    Press("5 feet conv");
    const EntryRecord entry = gEntry.gtEntry;
    EXPECT_EQ(ComposeMessage(kMsgMath), "Error ");
    EXPECT_EQ(ComposeMessage(128), "  nonE ");
    EXPECT_EQ(ComposeMessage(255).rfind("**RunTime** ", 0), 0u);
    EXPECT_TRUE(gEntry.gbEntryActive);
    EXPECT_EQ(gEntry.gtEntry.sDigits, entry.sDigits);
    EXPECT_TRUE(ModifierPending(kModConv));
    EXPECT_EQ(TapeRows(), 0u);
}

}  // namespace
}  // namespace jl::testing
