// Stored trade values set and recalled with Store or Rcl and a digit: what
// they accept, what they refuse and what they write.
#include <map>

#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

class StoredValuesTest : public EngineTest {
protected:
    std::map<std::string, std::string> SettingsNow() const { return platform.settings; }
};

TEST_F(StoredValuesTest, StoreWritesValueUnitAndDimension) {
    Press("7 inch 3 \\ 4 store 7");
    EXPECT_EQ(Left(), "R-HT");
    EXPECT_TRUE(Lit("STORED"));
    EXPECT_EQ(Reg(13).dValue, 7.75);
    EXPECT_EQ(Stored("R-HT-K217"), "7.75");
    EXPECT_EQ(Stored("R-HT unit-K217"), std::to_string(Reg(13).iUnit));
    EXPECT_EQ(Stored("R-HT dim-K217"), "1");
    EXPECT_EQ(Stored("R-HT-K394"), "7.5");   // the other model's stays

    Press("on/c on/c rcl 7");
    EXPECT_EQ(Left(), "R-HT");
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(Trimmed(Fraction()), "3 / 4");
}

TEST_F(StoredValuesTest, EachDigitHasItsValue) {
    const struct {
        const char* keys;
        const char* name;
        const char* word;
        int reg;
        double value;   // in the storage unit: inches, or metres
        const char* written;
    } cases[] = {
        {"2 feet store 5", "OC", "OC  ", 22, 24, "24"},
        {"7 inch store 7", "R-HT", "R-HT", 13, 7, "7"},
        {"9 feet store 8", "FLOR", "FLOR", 58, 108, "108"},
        {"11 inch store 9", "T-WD", "T-WD", 57, 11, "11"},
        {"12 store 9", "T-WD", "T-WD", 57, 12, "12"},          // a plain number is inches
        {"12 conv - store 5", "OC", "OC  ", 22, 12, "12"},     // stored positive
        {"1 meter store 9", "T-WD", "T-WD", 57, 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Left(), c.word);
        EXPECT_DOUBLE_EQ(Reg(c.reg).dValue, c.value);
        EXPECT_EQ(Reg(c.reg).iDim, 1);
        EXPECT_EQ(Stored(std::string(c.name) + "-K217"), c.written);
    }
    // A recalled value is an operand like any other.
    Press("on/c on/c 1 feet + rcl 5 =");
    EXPECT_EQ(Shown(), "2- 0");
}

TEST_F(StoredValuesTest, FootingAreaTakesAnArea) {
    Press("2 feet feet store 6");
    EXPECT_EQ(Left(), "F-AR");
    EXPECT_DOUBLE_EQ(Reg(kFootingArea).dValue, 288.0);
    EXPECT_EQ(Reg(kFootingArea).iDim, 2);
    EXPECT_EQ(Stored("F-AR-K217"), "288");
    EXPECT_EQ(Stored("F-AR dim-K217"), "2");
}

TEST_F(StoredValuesTest, RefusedValuesKeepTheOldOneAndWriteNothing) {
    const struct {
        const char* keys;
        int reg;
        double kept;
    } cases[] = {
        {"0 inch store 7", 13, 7.5},             // a zero length
        {"0 store 5", 22, 16},
        {"5 feet feet store 7", 13, 7.5},        // an area for a length
        {"5 feet store 6", 6, 264},              // a length for an area
        {"0 feet feet store 6", 6, 264},         // a zero area
        {"7 store 6", 6, 264},                   // a plain number for an area
        {"15 feet 1 store 8", 58, 10},           // a floor above 15 feet
        {"200 inch store 8", 58, 10},
        {"5 meter store 8", 58, 10},             // 16.4 feet, held in metres
        {"7 yds = store 8", 58, 10},             // 21 feet, held in yards
        {"5 conv 4 store 5", 22, 16},            // a weight
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Start("K217");
        const auto before = SettingsNow();
        Press(c.keys);
        EXPECT_EQ(Left(), "DIM ");
        EXPECT_EQ(Main(), "Error");
        EXPECT_DOUBLE_EQ(Reg(c.reg).dValue, c.kept);
        EXPECT_TRUE(SettingsNow() == before) << "a refused value changed the settings";
        // The calculator goes on.
        Press("3 + 4 =");
        EXPECT_EQ(Shown(), "7.");
    }
    // 200 millimetres are well under 15 feet.
    Press("on/c on/c 200 conv 9 store 8");
    EXPECT_EQ(Left(), "FLOR");
    EXPECT_DOUBLE_EQ(Reg(58).dValue, 200.0);
    // 15 feet itself is accepted.
    Press("on/c on/c 15 feet store 8");
    EXPECT_DOUBLE_EQ(Reg(58).dValue, 180.0);
    EXPECT_EQ(Stored("FLOR-K217"), "180");
}

TEST_F(StoredValuesTest, RecallWritesNothing) {
    const auto before = SettingsNow();
    Press("rcl 5 rcl 7 rcl 8 rcl 9 rcl 6");
    EXPECT_TRUE(SettingsNow() == before);
    EXPECT_EQ(Left(), "F-AR");
}

TEST_F(StoredValuesTest, TrigModelHasNoBlocksOrFooting) {
    Start("K394");
    const auto before = SettingsNow();
    const DimValue footing = Reg(kFootingArea);
    for (const char* keys : {"5 feet feet store 6", "5 feet feet store 4", "rcl 6", "rcl 4"}) {
        SCOPED_TRACE(keys);
        Press(std::string("on/c on/c ") + keys);
        EXPECT_NE(Left(), "F-AR");
        EXPECT_NE(Main(), "Error");
        EXPECT_EQ(gKey.giModifiers & (kModStore | kModRcl), 0);
    }
    EXPECT_EQ(Reg(kFootingArea).dValue, footing.dValue);
    EXPECT_TRUE(SettingsNow() == before);
    // The digit after them is a digit again.
    Press("on/c on/c rcl 6 2 =");
    EXPECT_EQ(Shown(), "2.");
}

TEST_F(StoredValuesTest, CommaSeparatorIsWrittenAsAPoint) {
    platform.separator = ',';
    Press("7.75 inch");   // the token "." is the point key
    EXPECT_EQ(Shown(), "7,75");
    Press("store 7");
    EXPECT_EQ(Stored("R-HT-K217"), "7.75");
    Press("on/c on/c rcl 7");
    EXPECT_EQ(Reg(13).dValue, 7.75);

    EXPECT_EQ(Shown(), "7,75");
    EXPECT_TRUE(Lit("INCH"));
}

}  // namespace
}  // namespace jl::testing
