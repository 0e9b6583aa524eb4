// Length, Width and Height; blocks, footings, drywall, studs, roofing and
// weight per volume, with the stored values they read and write.
#include <unistd.h>

#include <filesystem>

#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/trade_common.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

class MaterialsTest : public TradeTest {};

TEST_F(MaterialsTest, RoomInFeet) {
    ExpectSteps({
        {"12 feet length", "LNTH", "12- 0 "},
        {"10 feet width", "WDTH", "10- 0 "},
        {"width", "AREA", "120. "},
        {"width", "SQUP", "15- 7 7/16"},
        {"width", "PER ", "44- 0 "},
        {"width", "LNTH", "12- 0 "},
        {"width", "WDTH", "10- 0 "},
        {"8 feet height", "HGHT", "8- 0 "},
        {"height", "VOL ", "960. "},
        {"height", "WALL", "352. "},
        {"height", "ROOM", "472. "},
        {"height", "LNTH", "12- 0 "},
        {"height", "WDTH", "10- 0 "},
        {"height", "HGHT", "8- 0 "},
    });
    Press("height");
    EXPECT_TRUE(Lit("CU")) << Annunciators();
}

TEST_F(MaterialsTest, MixedUnitsGoToCubicYards) {
    ExpectSteps({{"12 feet length 10 feet width 96 inch height height", "VOL ", "35.55556 "}});
    EXPECT_TRUE(Lit("YD"));
}

TEST_F(MaterialsTest, PlainDimensionsTakeTheRoomUnit) {
    ExpectSteps({{"12 feet length 10 width width", "AREA", "120. "}});
    EXPECT_TRUE(IsFeetUnit(Reg(kWidthReg).iUnit));
    // Without a room unit, the height's unit.
    ExpectSteps({{"on/c on/c 2 length 3 width 4 feet height height", "VOL ", "24. "}});
    // Rcl starts the cycle over.
    ExpectSteps({{"width width rcl width", "WDTH", "3- 0 "}});
    // The clear forgets the room, not the height.
    Press("on/c on/c");
    EXPECT_EQ(gTrade.giRoomUnit, -1);
    EXPECT_DOUBLE_EQ(Reg(kHeightReg).dValue, 48.0);
}

TEST_F(MaterialsTest, BlocksAndRoofTakePlainRoomDimensionsInTheRoomUnit) {
    // The width in feet sets the room unit; the plain length is 20 feet.
    ExpectSteps({{"12 feet width 20 length conv length", "BLKS", "15. "}});
    // A plain width keyed before the room unit was known: 10 by 12 feet.
    ExpectSteps({{"on/c on/c 10 width 12 feet length 6 inch pitch conv diag", "ROOF", "134.1641 "}});
}

TEST_F(MaterialsTest, ZeroSideGivesNoDiagonalOrPerimeter) {
    ExpectSteps({{"12 feet length width width width", "SQUP", "0. "}, {"width", "PER ", "0. "}});
}

TEST_F(MaterialsTest, RoomDimensionErrors) {
    Press("12 feet length 2 feet feet width");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_DOUBLE_EQ(Reg(kWidthReg).dValue, 0.0);
    Press("3");
    EXPECT_EQ(Shown(), "3");
}

TEST_F(MaterialsTest, Blocks) {
    ExpectSteps({
        {"40 feet conv length", "BLKS", "30. "},
        {"length", "B-LN", "16 "},
        {"length", "LNTH", "40- 0 "},
        {"length", "BLKS", "30. "},
    });
    // A wall area over the block face area; the room length and height when
    // nothing is keyed.
    ExpectSteps({
        {"on/c 10 feet feet conv length", "BLKS", "11.25 "},   // 1440 / 128
        {"on/c on/c 8 feet height 40 feet length on/c conv length", "BLKS", "360. "},
        {"length", "B-AR", "128. "},
    });
    Press("on/c 5 conv length");
    EXPECT_EQ(Left(), "DIM ");
    Press("on/c 0 conv length");
    EXPECT_EQ(Reading(), "0. ");
}

TEST_F(MaterialsTest, StoreAndRecallBlockValues) {
    ExpectSteps({{"8 inch store 4", "B-LN", "8 "}, {"64 inch inch store 4", "B-AR", "64. "}});
    EXPECT_EQ(Stored("B-LN-K217"), "8");
    EXPECT_EQ(Stored("B-AR-K217"), "64");
    EXPECT_EQ(Stored("B-AR dim-K217"), "2");
    ExpectSteps({{"on/c rcl 4", "B-AR", "64. "}, {"rcl 4", "B-LN", "8 "}, {"40 feet conv length", "BLKS", "60. "}});
    // Refused: a zero, a plain number, a volume.
    for (const char* keys : {"0 store 4", "5 store 4", "2 feet feet feet store 4"}) {
        SCOPED_TRACE(keys);
        Press(std::string("on/c ") + keys);
        EXPECT_EQ(Left(), "DIM ");
        EXPECT_EQ(Stored("B-LN-K217"), "8");
        EXPECT_DOUBLE_EQ(Reg(kBlockLengthReg).dValue, 8.0);
    }
    // They persist into the next start.
    NormalStart();
    EXPECT_DOUBLE_EQ(Reg(kBlockLengthReg).dValue, 8.0);
    EXPECT_DOUBLE_EQ(Reg(kBlockAreaReg).dValue, 64.0);
}

TEST_F(MaterialsTest, Footing) {
    ExpectSteps({
        {"10 feet conv width", "FTG ", "0.679012 "},   // 120 x 264 cubic inches in cubic yards
        {"width", "F-AR", "264. "},
        {"width", "LNTH", "10- 0 "},
    });
    // A negative length still needs concrete.
    ExpectSteps({{"on/c 10 feet conv - conv width", "FTG ", "0.679012 "}});
    ExpectSteps({{"on/c conv width", "F-AR", "264. "}});
    Press("on/c 5 conv width");
    EXPECT_EQ(Left(), "DIM ");
}

TEST_F(MaterialsTest, DrywallCyclesTheSheetSizes) {
    ExpectSteps({
        {"100 feet feet conv height", "4X8 ", "3.125 "},
        {"height", "4X9 ", "2.777778 "},
        {"height", "4X12", "2.083333 "},
        {"height", "AREA", "100. "},
        {"height", "4X8 ", "3.125 "},
        {"height", "4X9 ", "2.777778 "},
    });
    // The size is kept: the next drywall starts at 4 by 9; a length is
    // counted in 4-foot widths.
    ExpectSteps({{"on/c 12 feet conv height", "4X9 ", "3. "}});
    // The count is a fresh entry for the next key.
    Press("x 2 =");
    EXPECT_EQ(Reading(), "6. ");
    Press("on/c 5 conv height");
    EXPECT_EQ(Left(), "DIM ");
}

TEST_F(MaterialsTest, Studs) {
    ExpectSteps({
        {"8 feet conv 5", "STUD", "7. "},
        {"conv 5", "SToc", "16 "},
        {"conv 5", "LNTH", "8- 0 "},
        {"on/c 8 feet conv 5", "STUD", "7. "},   // the 5 pressed again goes on with the run
        {"5", "SToc", "16 "},
        {"5", "LNTH", "8- 0 "},
        {"5", "STUD", "7. "},
        {"x 5 =", "    ", "35. "},               // another key ends it: 5 is a number again
        {"on/c 7 conv 5", "LNTH", "8- 0 "},
        {"on/c 1 conv 5", "LNTH", "1 3/4"},
        {"on/c 0 conv 5", "OC  ", "16 "},
        {"on/c 8.5 feet conv 5", "STUD", "8. "},   // 6.38 spaces: 7, plus one
    });
    Press("on/c 2 feet feet conv 5");
    EXPECT_EQ(Left(), "DIM ");
    Press("on/c 8 feet conv 5 5");
    EXPECT_TRUE(StoredLit());
}

TEST_F(MaterialsTest, Roof) {
    ExpectSteps({
        {"6 inch pitch 1000 conv diag", "ROOF", "1118.034 "},
        {"diag", "SQRS", "11.18 "},
        {"diag", "BNDL", "33.54 "},
        {"diag", "B-SZ", "33.33 "},
        {"diag", "4X8 ", "34.94 "},
        {"diag", "PTCH", "6 "},
        {"diag", "PLAN", "1000. "},
        {"diag", "ROOF", "1118.034 "},
    });
    // The plan from the room when nothing is keyed.
    ExpectSteps({{"on/c 40 feet length 25 feet width on/c conv diag", "ROOF", "1118.034 "}});
    Press("on/c 10 feet conv diag");
    EXPECT_EQ(Left(), "DIM ");
    Press("on/c 2 conv 4 conv diag");
    EXPECT_EQ(Left(), "DIM ");
}

TEST_F(MaterialsTest, WeightPerVolumeCyclesItsUnitOnTheZeroPressedAgain) {
    const struct {
        const char* keys;
        const char* left;
        const char* reading;
        const char* unit;   // saved as the current weight-per-volume unit
    } steps[] = {
        {"conv 0", "    ", "1.5 ", "53"},
        {"0", "    ", "3000. ", "54"},
        {"0", "    ", "111.1111 ", "55"},
        {"0", "MET ", "1.779829 ", "56"},
        {"0", "    ", "1779.829 ", "57"},
        {"0", "    ", "1.5 ", "53"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.keys);
        Press(s.keys);
        EXPECT_EQ(Left(), s.left);
        EXPECT_EQ(Reading(), s.reading);
        EXPECT_EQ(Stored("gixCurrentWeightPerCubic-K217"), s.unit);
        EXPECT_TRUE(Lit("Per") && Lit("CU") && StoredLit()) << Annunciators();
    }
}

TEST_F(MaterialsTest, WeightPerVolumeRunEndsAtAnyOtherKeyAndConvZeroOnADensityIsTheCost) {
    const struct {
        const char* keys;
        const char* left;
        const char* main;
        const char* unit;   // the weight-per-volume unit saved
    } cases[] = {
        {"on/c conv 0 0", "    ", "3000.", "54"},   // the run: pounds per cubic yard
        // The cost function, whose price must be a plain number: a density is not.
        {"on/c conv 0 conv 0", "DIM ", "Error", "53"},
        {"on/c conv 0 + 0", "    ", "0", "53"},     // another key ends the run: a number
        {"on/c conv 0 0 5", "    ", "5", "54"},     // so does another digit
        {"on/c 5 conv 0", "  $ ", "0.", "53"},      // a keyed value: its cost
        {"on/c rcl 0 0", "    ", "3000.", "54"},    // a recall starts the run as Conv 0 does
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        platform.settings.clear();
        Start("K217");
        Press(c.keys);
        EXPECT_EQ(Left(), c.left);
        EXPECT_EQ(Shown(), c.main);
        EXPECT_EQ(Stored("gixCurrentWeightPerCubic-K217"), c.unit);
    }
    // A recall never moves the unit.
    platform.settings.clear();
    Start("K217");
    ExpectSteps({{"rcl 0", "    ", "1.5 "}, {"rcl 0", "    ", "1.5 "}});
    EXPECT_EQ(gPrefs.gixCurrentWeightPerCubic, 53);
}

TEST_F(MaterialsTest, StoreWeightPerVolume) {
    ExpectSteps({{"conv 0 0 on/c 4000 store 0", "    ", "4000. "}});
    EXPECT_EQ(Stored("WTVol-K217"), "4000");
    EXPECT_EQ(Stored("WTVol unit-K217"), "54");
    EXPECT_EQ(Stored("WTVol dim-K217"), "0");
    ExpectSteps({{"rcl 0", "    ", "4000. "}});
    // A volume converts to a weight with it: 1 cubic yard is 4000 pounds.
    Press("1 yds yds yds conv 4");
    EXPECT_EQ(Reading(), "4000. ");
    for (const char* keys : {"0 store 0", "5 feet store 0"}) {
        SCOPED_TRACE(keys);
        Press(std::string("on/c ") + keys);
        EXPECT_EQ(Left(), "DIM ");
        EXPECT_DOUBLE_EQ(Reg(kWeightPerVolume).dValue, 4000.0);
    }
    NormalStart();
    EXPECT_DOUBLE_EQ(Reg(kWeightPerVolume).dValue, 4000.0);
    EXPECT_EQ(gPrefs.gixCurrentWeightPerCubic, 54);
}

TEST_F(MaterialsTest, TrigModelHasNoRoomFunctionsButKeepsTheRest) {
    Start("K394");
    Press("8 inch store 4");
    EXPECT_DOUBLE_EQ(Reg(kBlockLengthReg).dValue, 16.0);
    ExpectSteps({{"on/c 8 feet conv 5", "STUD", "7. "}, {"on/c conv 0", "    ", "1.5 "}});
}

TEST(MaterialsPlayerTest, StoredValuesPersistBetweenRuns) {
    const std::string file = ::testing::TempDir() + "joistline-materials-" + std::to_string(getpid()) + ".ini";
    auto first = RunPlayer({"--settings", file, "8", "inch", "store", "4", "on/c", "conv", "0", "0"});
    ASSERT_EQ(first.status, 0) << first.err;
    auto second = RunPlayer({"--settings", file, "40", "feet", "conv", "length", "on/c", "rcl", "0"});
    ASSERT_EQ(second.status, 0) << second.err;
    std::filesystem::remove(file);
    EXPECT_NE(second.out.find("3000."), std::string::npos) << second.out;
    auto blocks = RunPlayer({"--settings", file, "40", "feet", "conv", "length"});
    std::filesystem::remove(file);
    EXPECT_NE(blocks.out.find("30."), std::string::npos) << blocks.out;
}

}  // namespace
}  // namespace jl::testing
