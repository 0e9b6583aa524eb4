// The calculator's preference mode: Conv Store enters it, Store steps through
// the twelve items, + and - change the one shown, and every change is saved
// at once under the model code.
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, StoreStepsThroughTwelveItemsAndWraps) {
    const char* words[] = {"FRAC", "AREA", "VOL ", "HDRM", "RAKE", "AW  ",
                           "JACK", "IRJK", "EXP ", "METR", "DEG ", "FRAC"};
    Press("conv store");
    EXPECT_TRUE(gPrefs.gbPrefMode);
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Left(), words[step]);
        EXPECT_EQ(gPrefs.giPrefStep, step);
        Press("store");
    }
    EXPECT_EQ(Left(), "FRAC");
    EXPECT_EQ(gPrefs.giPrefStep, 0);
    // Conv Store inside the mode advances too.
    Press("conv store");
    EXPECT_EQ(Left(), "AREA");
    // Showing an item changes nothing.
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 3);
    EXPECT_FALSE(gPrefs.gbFixedFraction);
}

TEST_F(PreferencesTest, FractionAccuracy) {
    Press("conv store");
    EXPECT_EQ(Trimmed(Fraction()), "1 /16");
    Press("+");
    EXPECT_EQ(Trimmed(Fraction()), "1 /32");
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 4);
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 4);
    EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-K217"), "4");
    EXPECT_EQ(Stored("gixDenominatorAccuracy-K217"), "4");
    Press("+");
    EXPECT_EQ(Trimmed(Fraction()), "1 /64");
    Press("+");   // wraps to 1/2
    EXPECT_EQ(Trimmed(Fraction()), "1 / 2");
    Press("-");   // and back
    EXPECT_EQ(Trimmed(Fraction()), "1 /64");
    Press("- - - -");
    EXPECT_EQ(Trimmed(Fraction()), "1 / 4");
    EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-K217"), "1");

    // The new accuracy is in effect after the mode ends, and stays after a clear.
    Press("on/c on/c 3 inch 1 \\ 3 =");
    EXPECT_EQ(Trimmed(Fraction()), "1 / 4");
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 1);
}

TEST_F(PreferencesTest, PreferredAreaAndVolumeUnits) {
    Press("conv store store");
    EXPECT_EQ(Left(), "AREA");
    EXPECT_EQ(Main(), "  Std.  ");
    const struct {
        int16_t unit;
        const char* words[2];
    } area[] = {{kFeet, {"SQ", "FEET"}}, {kYard, {"SQ", "YD"}}, {kMetre, {"SQ", "M"}}, {0, {"", ""}}};
    for (const auto& step : area) {
        SCOPED_TRACE(step.unit);
        Press("+");
        EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[2], step.unit);
        EXPECT_EQ(Stored("gaixPreferredDisplayUnit2-K217"), std::to_string(step.unit));
        if (step.unit == 0) {
            EXPECT_EQ(Main(), "  Std.  ");
        } else {
            EXPECT_EQ(Shown(), "0.");
            for (const char* w : step.words) EXPECT_TRUE(Lit(w)) << w;
        }
    }
    // Backwards from none: square metres.
    Press("-");
    EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[2], kMetre);

    // Volume: none, cubic yards, cubic feet, cubic metres.
    Press("store");
    EXPECT_EQ(Left(), "VOL ");
    const int16_t volume[] = {kYard, kFeet, kMetre, 0, kYard};
    for (int16_t unit : volume) {
        Press("+");
        EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[3], unit);
    }
    EXPECT_EQ(Stored("gaixPreferredDisplayUnit3-K217"), "3");

    // Results follow the preferred units once the mode has ended.
    Press("on/c on/c 12 feet x 6 inch =");
    EXPECT_EQ(DisplayValue().iUnit, kMetre);
    EXPECT_NEAR(DisplayValue().dValue, 0.557418, 1e-6);
    EXPECT_TRUE(Lit("SQ"));
}

TEST_F(PreferencesTest, HeadroomStepsByAnInchAndWraps) {
    Press("conv store store store store");
    EXPECT_EQ(Left(), "HDRM");
    EXPECT_EQ(Shown(), "6 - 8");
    Press("+");
    EXPECT_EQ(Reg(kHeadroom).dValue, 81.0);
    EXPECT_EQ(Shown(), "6 - 9");
    EXPECT_EQ(Stored("HDRM-K217"), "81");

    Reg(kHeadroom).dValue = 0.0;
    Press("-");
    EXPECT_EQ(Reg(kHeadroom).dValue, 180.0);
    EXPECT_EQ(Shown(), "15 - 0");
    EXPECT_EQ(Stored("HDRM-K217"), "180");
    Press("+");
    EXPECT_EQ(Reg(kHeadroom).dValue, 0.0);
    EXPECT_EQ(Stored("HDRM-K217"), "0");

    // A headroom with a fraction steps by whole inches too.
    Reg(kHeadroom).dValue = 80.5;
    Press("+");
    EXPECT_EQ(Stored("HDRM-K217"), "81.5");
}

TEST_F(PreferencesTest, ToggledSettings) {
    const struct {
        int steps;   // Store presses after Conv Store
        const char* word;
        bool* setting;
        const char* stem;
        const char* off;
        const char* on;
    } items[] = {
        {4, "RAKE", &gPrefs.gbIsRakeAscending, "gbIsRakeAscending-", "dESCEnd", " ASCEnd"},
        {5, "AW  ", &gPrefs.gbIsArchStudInside, "gbIsArchStudInside-", "outSidE", " inSidE"},
        {6, "JACK", &gPrefs.gbIsRafterAscending, "gbIsRafterAscending-", "dESCEnd", " ASCEnd"},
        {7, "IRJK", &gPrefs.gbIsRafterAlignmentDifferent, "gbIsRafterAlignmentDifferent-", " 0C-0C ", "JAC-JAC"},
        {8, "EXP ", &gPrefs.gbIsPermExponentEnabled, "gbIsPermExponentEnabled-", "   0FF", "    0n"},
        {11, "FRAC", &gPrefs.gbFixedFraction, "gbFixedFraction-", "  Std. ", " COnSt "},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.word);
        Press("on/c conv store");
        for (int i = 0; i < item.steps; ++i) Press("store");
        EXPECT_EQ(Left(), item.word);
        EXPECT_EQ(Trimmed(Main()), Trimmed(item.off));
        Press("+");
        EXPECT_TRUE(*item.setting);
        EXPECT_EQ(Trimmed(Main()), Trimmed(item.on));
        EXPECT_EQ(Stored(std::string(item.stem) + "K217"), "True");
        EXPECT_EQ(Stored(std::string(item.stem) + "K394"), "False");
        Press("-");
        EXPECT_FALSE(*item.setting);
        EXPECT_EQ(Stored(std::string(item.stem) + "K217"), "False");
        Press("+");
    }
    // The exponent setting writes both of its keys.
    EXPECT_TRUE(gPrefs.gbIsExponentEnabled);
    EXPECT_EQ(Stored("gbIsExponentEnabled-K217"), "True");
}

TEST_F(PreferencesTest, MetreAndDegreeFloat) {
    Press("conv store store store store store store store store store store");
    EXPECT_EQ(Left(), "METR");
    EXPECT_EQ(Shown(), "0.000");
    Press("+");
    EXPECT_TRUE(gPrefs.gbIsLinearMetricFloat);
    EXPECT_EQ(Trimmed(Main()), "FL0At");
    EXPECT_TRUE(Lit("M"));
    EXPECT_EQ(Stored("gbIsLinearMetricFloat-K217"), "True");
    Press("store");
    EXPECT_EQ(Left(), "DEG ");
    EXPECT_EQ(Shown(), "0.00");
    Press("-");
    EXPECT_TRUE(gPrefs.gbIsDegreeFloat);
    EXPECT_EQ(Trimmed(Main()), "FL0At");
    EXPECT_EQ(Stored("gbIsDegreeFloat-K217"), "True");
}

TEST_F(PreferencesTest, ADigitLeavesTheModeAndStartsANumber) {
    Press("conv store store store - 5");
    EXPECT_FALSE(gPrefs.gbPrefMode);
    EXPECT_EQ(Shown(), "5");
    EXPECT_TRUE(gEntry.gbEntryActive);
    Press("+ 2 =");
    EXPECT_EQ(Shown(), "7.");

    // Other keys leave it too and then act normally.
    Press("on/c conv store 4 feet");
    EXPECT_FALSE(gPrefs.gbPrefMode);
    Press("=");
    EXPECT_EQ(Shown(), "4- 0");
    Press("conv store =");
    EXPECT_FALSE(gPrefs.gbPrefMode);
}

// An item shown ends the number being keyed: the next digit starts a new
// one, which takes the place of the half-keyed operand.
TEST_F(PreferencesTest, TheModeEndsAHalfKeyedNumber) {
    struct Case {
        const char* keys;
        const char* main;
    };
    const Case cases[] = {
        {"5 conv store 7", "7"},
        {"5 + 3 conv store 7 =", "12."},
        {"5 + 3 conv store store store store 7 =", "7."},     // a message word on the way clears all
        {"5 + 3 conv store + 7 =", "12."},                     // a step keeps the mode, still ended
        {"12 conv store store store store store 4", "4"},     // a word shown as a message
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
    }
}

TEST_F(PreferencesTest, ModelsKeepTheirOwnSettings) {
    Press("conv store store store store store +");   // rake ascending on K217
    EXPECT_TRUE(gPrefs.gbIsRakeAscending);
    Press("on/c conv store + +");               // 1/64 on K217
    Start("K394");
    EXPECT_FALSE(gPrefs.gbIsRakeAscending);
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 3);
    Press("conv store -");                      // 1/8 on K394
    EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-K394"), "2");
    EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-K217"), "5");
    EXPECT_EQ(Stored("gbIsRakeAscending-K394"), "False");

    Start("K217");
    EXPECT_TRUE(gPrefs.gbIsRakeAscending);
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 5);
}

}  // namespace
}  // namespace jl::testing
