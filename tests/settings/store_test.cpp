// The settings store: real numbers as text, per-model keys, and reading a
// store that was edited by hand or damaged.
#include <cmath>
#include <iterator>
#include <limits>

#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"

namespace jl::testing {
namespace {

// Fixture helpers that read and write the fake platform's settings map through SettingAddress, so
// a test can plant, check or delete raw stored texts before Start reads them.
class StoreTest : public EngineTest {
protected:
    // Returns a reference, so assigning through it creates the entry. Because operator[] inserts
    // an empty string for a missing key, even a read through Stored adds that key.
    std::string& Stored(const std::string& key) { return platform.settings[SettingAddress(key)]; }
    // A map's count is 0 or 1, so this tests presence without inserting, unlike Stored.
    bool Has(const std::string& key) const { return platform.settings.count(SettingAddress(key)) == 1; }
    void Remove(const std::string& key) { platform.settings.erase(SettingAddress(key)); }
};

// Each case is checked both ways: the formatted text must match exactly, and that same text must
// parse back. -0.0 formats as "0", and 1.0/3 is written to the 15 significant digits shown.
TEST(StoredRealTest, TextOfRealNumbers) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{7.75, "7.75"}, {0.0, "0"}, {-0.0, "0"}, {16, "16"}, {-2.5, "-2.5"}, {1.0 / 3, "0.333333333333333"},
                 {1e-7, "1e-07"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatStoredReal(c.value), c.text);
        ASSERT_TRUE(ParseStoredReal(c.text).has_value()) << c.text;
    }
    EXPECT_DOUBLE_EQ(*ParseStoredReal("7.75"), 7.75);
    EXPECT_DOUBLE_EQ(*ParseStoredReal("80"), 80.0);

    // Hand-edited texts the store accepts as numbers, and texts it does not.
    for (const char* good : {".5", "5.", "1E5", "1e+05", "-0", "00012", "4.9e-324"}) {
        EXPECT_TRUE(ParseStoredReal(good).has_value()) << "'" << good << "'";
    }
    // An upper-case exponent is read like a lower-case one: "1E5" gives 100000, as "1e+05" would.
    EXPECT_DOUBLE_EQ(*ParseStoredReal("1E5"), 1e5);
    // Rejected texts: empty, non-finite words, exponents that overflow or underflow a double
    // (1e400, 1e-400), any blank around the number, a comma as the point, a leading plus, hex,
    // lone signs or points, and incomplete exponents. The smallest subnormal, 4.9e-324, was
    // accepted above.
    for (const char* bad : {"", "nan", "NaN", "inf", "-inf", "1e400", "1e-400", "7,75", "7.75 ", " 7.75", "abc",
                            "7.75x", "--1", "+1", "0x10", "1e", "1e+", ".", "-", "1..2", "e5", "1e5.5"}) {
        EXPECT_FALSE(ParseStoredReal(bad).has_value()) << "'" << bad << "'";
    }
}

// ModelKey appends the current model code after the trailing "-". SaveStoredValue writes four keys
// for one register name: the value, its unit, its dimension and its decimals.
TEST_F(StoreTest, KeysCarryTheModelCode) {
    EXPECT_EQ(ModelKey("gbIsRakeAscending-"), "gbIsRakeAscending-K217");
    SaveStoredValue("M2", kMemory1);
    EXPECT_TRUE(Has("M2-K217"));
    EXPECT_TRUE(Has("M2 unit-K217"));
    EXPECT_TRUE(Has("M2 dim-K217"));
    EXPECT_TRUE(Has("M2 dec-K217"));

    // Without a model code nothing is written.
    const auto before = platform.settings;
    const std::string model = gMachine.gsCalc;
    // With gsCalc empty, all three writers below must skip writing. The whole-map comparison
    // proves that none of them touched the settings.
    gMachine.gsCalc.clear();
    SaveStoredValue("M2", kMemory1);
    WriteModelBool("gbIsRakeAscending-", true);
    WriteModelInt("gixDenominatorAccuracy-", 5);
    EXPECT_TRUE(platform.settings == before);
    gMachine.gsCalc = model;
}

// Each preference below is either out of its range or not a number. Start falls back to the
// defaults: 3 for the denominator accuracy, 0 for the display units, kTon for the weight per
// cubic, and false for the booleans.
TEST_F(StoreTest, HandEditedPreferencesOutOfRangeReadAsDefaults) {
    Stored("gixPermanentDenominatorAccuracy-K217") = "9";
    Stored("gaixPreferredDisplayUnit1-K217") = "9";      // not a length choice
    Stored("gaixPreferredDisplayUnit2-K217") = "1234";
    Stored("gaixPreferredDisplayUnit3-K217") = "-3";
    Stored("gixCurrentWeightPerCubic-K217") = "7";
    Stored("gbIsRakeAscending-K217") = "maybe";
    Stored("gbFixedFraction-K217") = "";
    // Start reads the planted texts, so they must be in place before it runs.
    Start("K217");
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 3);
    // The working accuracy follows the permanent one, so it too reads as 3.
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);
    EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[1], 0);
    EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[2], 0);
    EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[3], 0);
    EXPECT_EQ(gPrefs.gixCurrentWeightPerCubic, kTon);
    EXPECT_FALSE(gPrefs.gbIsRakeAscending);
    EXPECT_FALSE(gPrefs.gbFixedFraction);

    // The calculator works with them.
    Press("12 feet x 6 inch =");
    EXPECT_EQ(Shown(), "6.");
    Press("conv store");
    EXPECT_EQ(Trimmed(Fraction()), "1 /16");
}

// Each planted value is damaged in a different way: a non-finite word, plain text, a unit with no
// row, a missing key, or an overflowing exponent.
TEST_F(StoreTest, DamagedStoredValuesReadAsTheirDefaults) {
    Stored("R-HT-K217") = "nan";
    Stored("OC-K217") = "inf";
    Stored("FLOR-K217") = "garbage text";
    Stored("T-WD unit-K217") = "1234";
    Remove("HDRM-K217");
    Stored("M1-K217") = "1e400";
    Stored("eMemoryCount-K217") = "-inf";
    Start("K217");

    const struct {
        const char* keys;
        double inches;
    } recalls[] = {{"rcl 7", 7.5}, {"rcl 5", 16}, {"rcl 8", 10}, {"rcl 9", 10}};
    for (const auto& r : recalls) {
        SCOPED_TRACE(r.keys);
        // Two on/c presses clear any pending state before each recall.
        Press(std::string("on/c on/c ") + r.keys);
        EXPECT_DOUBLE_EQ(DisplayValue().dValue, r.inches);
        EXPECT_EQ(DisplayValue().iDim, 1);
    }
    // The HDRM key was removed, so the headroom register takes its default of 80.
    EXPECT_DOUBLE_EQ(Reg(kHeadroom).dValue, 80.0);
    // "1e400" and "-inf" are both refused and read as 0. A memory count of 0 leaves the memory
    // indicator off.
    EXPECT_EQ(Reg(kMemory1).dValue, 0.0);
    EXPECT_EQ(Reg(kMemoryCount).dValue, 0.0);
    EXPECT_FALSE(gPanel.memoryIndicator);
}

// Each unit and dimension pair is impossible. OC then reads as its default, 16 inches in
// kInchFraction, and M1 reads as 0.
TEST_F(StoreTest, StoredValuesOfImpossibleUnitsReadAsTheirDefaults) {
    const struct {
        const char* unit;
        const char* dim;
    } impossible[] = {
        {"11", "1"}, {"33", "1"}, {"51", "1"},   // no row in the unit table
        {"10", "0"},                             // a length unit on a plain number
        {"0", "1"},                              // a dimension without a unit
        {"58", "1"},                             // an angle with a dimension
    };
    for (const auto& u : impossible) {
        SCOPED_TRACE(std::string(u.unit) + "/" + u.dim);
        // The value texts themselves are valid; only the unit and dimension pair makes the store
        // refuse them.
        Stored("OC-K217") = "24";
        Stored("OC unit-K217") = u.unit;
        Stored("OC dim-K217") = u.dim;
        Stored("M1-K217") = "5";
        Stored("M1 unit-K217") = u.unit;
        Stored("M1 dim-K217") = u.dim;
        Start("K217");
        Press("on/c on/c rcl 5");
        EXPECT_DOUBLE_EQ(DisplayValue().dValue, 16.0);
        EXPECT_EQ(DisplayValue().iUnit, kInchFraction);
        // 16 + 1 inch gives 17, so the default that was recalled also works as an operand.
        Press("+ 1 inch =");
        EXPECT_EQ(Shown(), "17");
        EXPECT_EQ(Reg(kMemory1).dValue, 0.0);
    }
    // A plain memory and a length memory read back as they were saved.
    Stored("M1-K217") = "5";
    // Unit 0 with dimension 0 is a plain number and is accepted. Unit 8 with dimension 1 is a
    // length held in kFeetInch.
    Stored("M1 unit-K217") = "0";
    Stored("M1 dim-K217") = "0";
    Stored("M2-K217") = "30";
    Stored("M2 unit-K217") = "8";
    Stored("M2 dim-K217") = "1";
    Start("K217");
    EXPECT_EQ(Reg(kMemory1).dValue, 5.0);
    // kMemory1 + 1 is the register after M1, the one the M2 keys fill.
    EXPECT_EQ(Reg(kMemory1 + 1).iUnit, kFeetInch);
}

// The "temp dec" text, which carries no model code, is copied into OC's dec key only when it is a
// count from 0 to 8. For any other text (negative, 9, too long, a trailing blank, a non-digit or
// empty) an empty text is written instead.
TEST_F(StoreTest, TypedDecimalsAreCopiedOnlyWhenTheyAreACount) {
    for (const char* text : {"3", "0", "8"}) {
        Stored("temp dec") = text;
        Press("on/c 5 store 5");
        EXPECT_EQ(Stored("OC dec-K217"), text);
    }
    for (const char* text : {"-1", "9", "12345678901234567890", "3 ", "x", ""}) {
        SCOPED_TRACE(text);
        Stored("temp dec") = text;
        Press("on/c 5 store 5");
        EXPECT_EQ(Stored("OC dec-K217"), "");
    }
}

// The planted texts include 1e308, which is finite but overflows once multiplied by 1000. Whatever
// was planted, no recall, memory add or arithmetic may leave "inf" or "nan" in the main, fraction
// or reading fields.
TEST_F(StoreTest, NonFiniteValuesNeverReachTheDisplay) {
    for (const char* text : {"nan", "inf", "-inf", "1e400", "1e308"}) {
        SCOPED_TRACE(text);
        Stored("M1-K217") = text;
        Stored("R-HT-K217") = text;
        Stored("eMem1-K217") = text;
        // A memory count of 1 makes the memory recall keys read eMem1.
        Stored("eMemoryCount-K217") = "1";
        Start("K217");
        for (const char* keys : {"rcl 1", "rcl 7", "rcl m+", "m+", "rcl 1 x 1 0 0 0 =", "rcl m+ m+"}) {
            SCOPED_TRACE(keys);
            Press(std::string("on/c on/c ") + keys);
            for (const std::string& field : {Main(), Fraction(), Reading()}) {
                EXPECT_EQ(field.find("inf"), std::string::npos) << field;
                EXPECT_EQ(field.find("nan"), std::string::npos) << field;
            }
        }
    }
}

TEST_F(StoreTest, MissingKeysReadAsDefaults) {
    // Only the model code is left: a later run, not a first one.
    for (auto it = platform.settings.begin(); it != platform.settings.end();) {
        // Keeps only the model code key. erase returns the iterator after the erased entry, so the
        // loop advances in both branches.
        it = it->first == kApp + "/settings/Calc" ? std::next(it) : platform.settings.erase(it);
    }
    // Because the model code is present, Start treats this as a later run and must give every
    // missing key its default.
    Start("K217");
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 3);
    EXPECT_EQ(gPrefs.gixCurrentWeightPerCubic, kTon);
    EXPECT_FALSE(gPrefs.gbIsPermExponentEnabled);
    EXPECT_DOUBLE_EQ(Reg(kHeadroom).dValue, 80.0);
    Press("rcl 7");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 7.5);
    Press("on/c on/c rcl 5");
    EXPECT_DOUBLE_EQ(DisplayValue().dValue, 16.0);
    Press("on/c on/c 2 + 3 =");
    EXPECT_EQ(Shown(), "5.");
}

// Keys are read only for the model that is started. The K394 rake key is not seen under K217, and
// under K394 the K217 accuracy of 5 is not seen, so it reads as 3.
TEST_F(StoreTest, SettingsOfTheLastRunAreRead) {
    Stored("gixPermanentDenominatorAccuracy-K217") = "5";
    Stored("gaixPreferredDisplayUnit2-K217") = "3";
    Stored("R-HT-K217") = "7.25";
    Stored("R-HT unit-K217") = "10";
    Stored("R-HT dim-K217") = "1";
    Stored("gbIsRakeAscending-K394") = "True";
    Start("K217");
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 5);
    // A stored preferred unit of "3" reads as kYard.
    EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[2], kYard);
    EXPECT_FALSE(gPrefs.gbIsRakeAscending);
    Press("rcl 7");
    // R-HT holds 7.25 in unit 10 with dimension 1. Its recall shows "7" with the fraction "1 / 4".
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(Trimmed(Fraction()), "1 / 4");
    Start("K394");
    EXPECT_TRUE(gPrefs.gbIsRakeAscending);
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 3);
}

}  // namespace
}  // namespace jl::testing
