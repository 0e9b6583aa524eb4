// Unit keys on finished values: giving a unit, converting, the fraction and
// decimal forms, weight and volume through the weight per volume, Deg<>DMS
// and Conv digits as fraction accuracy.
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

class UnitKeysTest : public EngineTest {
protected:
    // The weight per volume, as the materials functions keep it.
    void WeightPerVolume(double value, int16_t unit) { Reg(kWeightPerVolume) = DimValue{value, 1, unit, 0, -1, false}; }
};

TEST_F(UnitKeysTest, FeetAndInchToggleBetweenFractionAndDecimal) {
    Press("1 yds");
    Press("feet");
    EXPECT_EQ(Shown(), "3- 0");
    EXPECT_TRUE(Lit("FEET"));
    Press("feet");
    EXPECT_EQ(Shown(), "3.");
    EXPECT_TRUE(Lit("FEET"));
    // The decimal form now carries over to inches.
    Press("inch");
    EXPECT_EQ(Shown(), "36.");
    EXPECT_TRUE(Lit("INCH"));
    Press("inch");
    EXPECT_EQ(Shown(), "36");
    EXPECT_EQ(DisplayValue().iUnit, kInchFraction);
}

struct Conversion {
    const char* keys;
    const char* main;
    const char* fraction;
    const char* annunciators[2];
};

TEST_F(UnitKeysTest, Conversions) {
    const Conversion cases[] = {
        {"1 meter inch", "39", " 3 / 8", {"INCH", ""}},
        {"25.4 conv 9 inch", "1", "", {"INCH", ""}},
        {"2 conv 2 feet", "87120.", "", {"SQ", "FEET"}},
        {"10 feet feet yds", "1.111111", "", {"SQ", "YD"}},
        {"10 feet feet meter", "0.92903", "", {"SQ", "M"}},
        {"1 yds yds yds feet", "27.", "", {"CU", "FEET"}},
        {"100 conv 7 inch", "39", " 3 / 8", {"INCH", ""}},
        {"6 x 2 = feet", "12.", "", {"FEET", ""}},   // a plain result takes Feet as decimal feet
        {"12 feet =", "12- 0", "", {"FEET", ""}},
        // On a finished value a unit key converts the result; with an
        // operator pending and nothing keyed it cancels the operator.
        {"5 + 3 = conv 9", "8.", "", {"MM", ""}},
        {"5 feet + 3 feet = conv 9", "2438.4", "", {"MM", ""}},
        {"5 + conv 9 =", "5.", "", {"MM", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
        EXPECT_EQ(Trimmed(Fraction()), Trimmed(c.fraction));
        for (const char* word : c.annunciators) {
            if (*word) {
                EXPECT_TRUE(Lit(word)) << word << " in '" << Annunciators() << "'";
            }
        }
    }
}

// While a number is keyed, Conv and a unit digit give that number its unit,
// as Feet or Meter would, instead of converting the pending calculation.
TEST_F(UnitKeysTest, ConvUnitDigitDuringEntryGivesTheNumberItsUnit) {
    struct Case {
        const char* keys;
        const char* main;
        int16_t unit;
        int16_t dim;
    };
    const Case cases[] = {
        {"1 conv 6 + 500 conv 4 =", "1.25", kTon, 0},
        {"1 meter + 50 conv 7 =", "1.500", kMetre, 1},
        {"100 conv 7 x 100 conv 7 =", "10000.", kCentimetre, 2},
        {"1 conv 6 / 1 conv 4 =", "2000.", 0, 0},
        // The same unit again at once steps the dimension.
        {"2 conv 7 conv 7", "2", kCentimetre, 2},
        {"2 conv 7 conv 7 conv 7", "2", kCentimetre, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Shown(), c.main);
        EXPECT_EQ(X().iUnit, c.unit);
        EXPECT_EQ(X().iDim, c.dim);
    }
}

TEST_F(UnitKeysTest, MeterAgainTogglesToMillimetres) {
    Press("1 meter = meter");
    EXPECT_EQ(DisplayValue().iUnit, kMetre);
    Press("meter");
    EXPECT_EQ(DisplayValue().iUnit, kMillimetre);
    EXPECT_NEAR(DisplayValue().dValue, 1000.0, 1e-9);
    EXPECT_TRUE(Lit("MM"));
    Press("meter");
    EXPECT_EQ(DisplayValue().iUnit, kMetre);
}

TEST_F(UnitKeysTest, IncompatibleUnitIsADimensionError) {
    Press("5 feet feet = conv 4");   // square feet to pounds
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_EQ(Main(), "Error");
    Press("6");
    EXPECT_EQ(Shown(), "6");
}

TEST_F(UnitKeysTest, VolumeToWeightAndBack) {
    WeightPerVolume(2700, kPound);
    Press("10 yds yds yds conv 6");
    EXPECT_EQ(Shown(), "13.5");
    EXPECT_TRUE(Lit("Ton"));
    EXPECT_EQ(DisplayValue().iUnit, kTon);
    Press("yds");
    EXPECT_EQ(Shown(), "10.");
    EXPECT_TRUE(Lit("CU"));
    EXPECT_TRUE(Lit("YD"));
    EXPECT_EQ(DisplayValue().iDim, 3);

    // The default is 1.5 tons per cubic yard.
    Start("K217");
    Press("10 yds yds yds conv 4");
    EXPECT_EQ(Shown(), "30000.");
    Press("feet");
    EXPECT_EQ(Shown(), "270.");
}

TEST_F(UnitKeysTest, WeightToVolumeThroughAMetricDensity) {
    WeightPerVolume(1000, kKilogram);   // a metric density: per cubic metre
    Press("5 conv 4 feet");
    // 5 pounds are 2.26796 kg, 0.00226796 cubic metres, 0.0800923 cubic feet.
    EXPECT_NEAR(DisplayValue().dValue / 1728.0, 0.0800923, 1e-6);
    EXPECT_EQ(DisplayValue().iDim, 3);
}

TEST_F(UnitKeysTest, WeightPerVolumeOfZeroRaisesMath) {
    WeightPerVolume(0, kPound);
    Press("5 conv 4 yds");
    EXPECT_EQ(Left(), "MATH");
    EXPECT_EQ(Main(), "Error");
    for (const std::string& text : {Main(), Fraction(), Reading()}) {
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
    Press("on/c 10 yds yds yds conv 4 yds");
    EXPECT_EQ(Main(), "Error");
    for (const std::string& text : {Main(), Fraction(), Reading()}) {
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
    Press("3 + 4 =");
    EXPECT_EQ(Shown(), "7.");
}

TEST_F(UnitKeysTest, DegreesAndDms) {
    Press("30.5 conv .");
    EXPECT_EQ(DisplayValue().iUnit, kDms);
    EXPECT_EQ(Shown(), "30.30.00");
    // The point right after repeats the switch.
    Press(".");
    EXPECT_EQ(DisplayValue().iUnit, kDegree);
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 30.5);
    Press("conv .");
    EXPECT_EQ(DisplayValue().iUnit, kDms);

    // A length is left alone.
    Press("on/c on/c 5 feet = conv .");
    EXPECT_EQ(DisplayValue().iUnit, kFeetInch);
    EXPECT_EQ(Shown(), "5- 0");
}

TEST_F(UnitKeysTest, ConvDigitSetsTheAccuracyOfALength) {
    Press("1 meter inch");
    const struct {
        const char* digit;
        int16_t index;
        const char* fraction;
    } cases[] = {{"2", 0, "1 / 2"}, {"4", 1, "1 / 4"}, {"8", 2, "3 / 8"}, {"1", 3, "3 / 8"},
                 {"3", 4, "3 / 8"}, {"6", 5, "3 / 8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digit);
        Press(std::string("conv ") + c.digit);
        EXPECT_EQ(gPrefs.gixDenominatorAccuracy, c.index);
        EXPECT_EQ(DisplayValue().iUnit, kInchFraction);
        EXPECT_EQ(Trimmed(Fraction()), c.fraction);
    }
    // The accuracy is for now only: a clear puts the permanent one back.
    Press("on/c on/c");
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);

    // A plain result takes Conv 2 as acres.
    Press("5 + 1 = conv 2");
    EXPECT_EQ(DisplayValue().iUnit, kAcre);
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);
}

TEST_F(UnitKeysTest, AccuracyRightAfterAClearShowsAndLeavesAnEmptyEntry) {
    Press("on/c conv 8");
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 2);
    EXPECT_EQ(platform.waitedMs, 1000);   // shown for a second with FRAC
    EXPECT_TRUE(gEntry.gbEntryActive);
    Press("+ 5 =");
    EXPECT_EQ(Trimmed(Main()), "5.");   // nothing of the 1/8 stays behind
}

TEST_F(UnitKeysTest, ShownAccuracyIsNotTheSixtyFourthsDisplay) {
    Press("5 inch 1 = \\");   // the bar on a fraction shows 64ths
    EXPECT_TRUE(gPrefs.gbSixtyFourths);
    Press("rcl \\");
    EXPECT_EQ(Left(), "STD ");
    EXPECT_EQ(Trimmed(Fraction()), "1//16");
}

TEST_F(UnitKeysTest, BoardFeetWhileKeyingAThickness) {
    // An area times a thickness keyed in feet, finished as board feet.
    Press("10 feet feet x 2 conv 8");
    EXPECT_EQ(DisplayValue().iUnit, kBoardFeet);
    EXPECT_EQ(Shown(), "240.");
    // A plain area counts as square inches.
    Press("on/c on/c 144 x 1 conv 8 =");
    EXPECT_EQ(DisplayValue().iUnit, kBoardFeet);
    EXPECT_EQ(Shown(), "12.");
    // A length is no area.
    Press("on/c on/c 5 feet x 2 conv 8");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_EQ(Main(), "Error");
    // Without a pending product the number is simply in board feet.
    Press("on/c on/c 500 conv 8 =");
    EXPECT_EQ(DisplayValue().iUnit, kBoardFeet);
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 500.0);
}

}  // namespace
}  // namespace jl::testing
