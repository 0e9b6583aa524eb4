// Pasted text replayed as the key presses that would type it: compared with
// pressing those keys on a second, identical calculator.
#include <random>

#include "engine/paste.h"
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

struct Screen {
    std::string left, main, fraction, annunciators;
    double value;
    int16_t unit;
    bool entryActive;
    bool operator==(const Screen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Screen& s) {
    return out << "[" << s.left << "|" << s.main << "|" << s.fraction << "|" << s.annunciators << "] value "
               << s.value << " unit " << s.unit << (s.entryActive ? " keying" : "");
}

class PasteTest : public EngineTest {
protected:
    Screen Now() const {
        return {Left(), Main(), Fraction(), Annunciators(), DisplayValue().dValue, DisplayValue().iUnit,
                gEntry.gbEntryActive};
    }
    // The screen after pasting `text`, after `before` was pressed.
    Screen AfterPaste(const std::string& text, const std::string& before = "") {
        Start("K217");
        Press(before);
        PasteValue(text);
        return Now();
    }
    // The screen after pressing `keys` (On/C first, as the paste does).
    Screen AfterKeys(const std::string& keys, const std::string& before = "") {
        Start("K217");
        Press(before);
        Press("on/c " + keys);
        return Now();
    }
};

TEST_F(PasteTest, TextPressesTheKeysThatTypeIt) {
    const struct {
        const char* text;
        const char* keys;
    } cases[] = {
        {"5-3 1/2", "5 feet 3 inch 1 \\ 2"},
        {"3 1/2", "3 inch 1 \\ 2"},
        {"3/4", "3 \\ 4"},
        {"12.5", "1 2 . 5"},
        {"1.5^ 12", "1 . 5 conv \\ 1 2"},
        {"1.5^ -12", "1 . 5 conv \\ 1 2 conv -"},
        {"1.5\xAF" "12", "1 . 5 conv \\ 1 2 conv -"},   // the display's exponent minus
        {"-12", "1 conv - 2"},                            // the minus waits for the first digit
        {"-5-3 1/2", "5 conv - feet 3 inch 1 \\ 2"},
        {"5 - 3", "5 feet 3"},                            // a blank before the minus is dropped
        {"5  -  3   1 /  2", "5 feet 3 inch 1 \\ 2"},      // runs of blanks count once
        {"12 ft 6 in", "1 2 6"},                          // letters are skipped
        {"7 3/8\"", "7 inch 3 \\ 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Screen keyed = AfterKeys(c.keys);
        const Screen pasted = AfterPaste(c.text);
        EXPECT_EQ(pasted, keyed);
    }
}

TEST_F(PasteTest, ShowsWhatWasPasted) {
    PasteValue("5-3 1/2");
    EXPECT_EQ(Trimmed(Main()), "5- 3");
    EXPECT_EQ(Trimmed(Fraction()), "1 / 2");
    EXPECT_TRUE(Lit("FEET"));
    EXPECT_TRUE(Lit("INCH"));
    Press("=");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 63.5);

    PasteValue("12.5");
    EXPECT_EQ(Trimmed(Main()), "12.5");
}

TEST_F(PasteTest, CommaAsTheDecimalSeparator) {
    platform.separator = ',';
    PasteValue("12,5");
    EXPECT_EQ(Trimmed(Main()), "12,5");
    Press("=");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 12.5);

    // A point is then no separator and is skipped.
    PasteValue("12.5");
    EXPECT_EQ(Trimmed(Main()), "125");
}

TEST_F(PasteTest, PasteStartsWithOnClear) {
    // An empty text only clears, as On/C would: the entry ...
    EXPECT_EQ(AfterPaste("", "7 + 5"), AfterKeys("", "7 + 5"));
    Press("3 =");
    EXPECT_EQ(Trimmed(Main()), "10.");
    AfterPaste("", "7 + 5 +");
    Press("3 =");
    EXPECT_EQ(Trimmed(Main()), "15.");
    // ... and everything when the last key was pressed more than once in a row.
    AfterPaste("", "7 + 5 + +");
    EXPECT_EQ(gChain.giChainIndex, -1);
    Press("3 =");
    EXPECT_EQ(Trimmed(Main()), "3.");

    // A pending operation stays pending for the pasted number.
    Start("K217");
    Press("7 +");
    PasteValue("5");
    Press("=");
    EXPECT_EQ(Trimmed(Main()), "12.");

    // A calculator that is off is switched on.
    Start("K217");
    Press("off");
    PasteValue("42");
    EXPECT_TRUE(gKey.gbPowerOn);
    EXPECT_EQ(Trimmed(Main()), "42");
    PasteValue("-12");
    EXPECT_EQ(Main(), "-    12");   // the minus takes the first place of the field
}

TEST_F(PasteTest, WritesNoTapeRows) {
    ClearTape();
    PasteValue("5-3 1/2");
    PasteValue("1.5^ -12");
    PasteValue("-12");
    PasteValue("");
    EXPECT_EQ(TapeRows(), 0u);
    EXPECT_FALSE(gKey.gbPasting);
    // Keys pressed afterwards write their rows again.
    Press("on/c 5 feet = feet");
    EXPECT_GT(TapeRows(), 0u);
}

TEST_F(PasteTest, ArbitraryTextNeverBreaksTheCalculator) {
    std::mt19937 random(20240617);
    const std::string alphabet = "0123456789 -/^.,\xAF'\"abcXYZ\t\n\r\x01\xFF";
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int length = round % 40 == 0 ? 5000 : static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            text += round % 2 == 0 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
        }
        PasteValue(text);
        ASSERT_FALSE(gKey.gbPasting);
        ASSERT_TRUE(gKey.gbPowerOn);
        ASSERT_NE(Main().find_first_not_of(' '), std::string::npos) << "blank display after pasting round " << round;
        ASSERT_EQ((Left() + Main()).find("RunTime"), std::string::npos) << "round " << round;
        ASSERT_GE(gChain.giChainIndex, -1);
        ASSERT_LE(gChain.giChainIndex, 19);
    }
    // Still a working calculator.
    Press("on/c on/c 2 + 3 =");
    EXPECT_EQ(Trimmed(Main()), "5.");
}

TEST_F(PasteTest, PasteWhileTheReviewTapeShowsKeysEveryDigit) {
    Press("2 + 3 = 4 conv =");
    ASSERT_TRUE(gKey.gbTapeReview);
    PasteValue("78");
    EXPECT_FALSE(gKey.gbTapeReview);
    EXPECT_EQ(Shown(), "78");
}

TEST_F(PasteTest, ACopiedAngleComesBackAsDegrees) {
    Press("45 conv . .");   // decimal degrees
    ASSERT_EQ(DisplayValue().iUnit, kDegree);
    const std::string copied = Reading();
    PasteValue(copied);
    EXPECT_EQ(Shown(), "45.00");
    EXPECT_FALSE(gEntry.gtEntry.bExponent);
}

}  // namespace
}  // namespace jl::testing
