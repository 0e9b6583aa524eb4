// Pitch, Rise, Run and Diag: the triangle solved from any two values, the
// pitch formats, the cuts, the entry history and the errors.
#include <cmath>

#include "machine/registers.h"
#include "numbers/formatting.h"
#include "numbers/units.h"
#include "trade/trade_common.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

constexpr const char* kDeg = "\xBA";

class RightAngleTest : public TradeTest {};

TEST_F(RightAngleTest, RiseAndRunGiveDiagonalAndPitchInFourFormats) {
    NormalStart();
    ExpectSteps({
        {"4 feet rise", "RISE", "4- 0 "},
        {"12 feet run", "RUN ", "12- 0 "},
        {"diag", "DIAG", "12- 7 13/16"},
        {"pitch", "PTCH", "4 "},
        {"pitch", "PTCH", "18.43 \xBA"},
        {"pitch", "%GRD", "33.33333 "},
        {"pitch", "SLP ", "0.333333 "},
        {"pitch", "PTCH", "4 "},
    });
    EXPECT_DOUBLE_EQ(Reg(kPitchReg).dValue, 48.0 / 144.0);
}

TEST_F(RightAngleTest, FullResetShowsDegreesFirst) {
    // The key player and a first run start with the pitch format at degrees.
    ExpectSteps({{"4 feet rise 12 feet run pitch", "PTCH", "18.43 \xBA"}, {"pitch", "%GRD", "33.33333 "}});
}

TEST_F(RightAngleTest, DiagCyclesThroughPlumbAndLevelCuts) {
    ExpectSteps({
        {"4 feet rise 12 feet run diag", "DIAG", "12- 7 13/16"},
        {"diag", "PLMB", "18.43 \xBA"},
    });
    const double plumb = Reg(kStepReg).dValue;
    Press("diag");
    EXPECT_EQ(Left(), "LEVL");
    EXPECT_DOUBLE_EQ(plumb + ReadNumber(Reading()), 90.0 + (ReadNumber(Reading()) - (90.0 - plumb)));
    EXPECT_EQ(Reading(), "71.57 \xBA");
    ExpectSteps({{"diag", "DIAG", "12- 7 13/16"}});
}

TEST_F(RightAngleTest, PitchEntryForms) {
    const struct {
        const char* keys;
        double ratio;
        const char* word;
        const char* reading;   // the entered value stays on the display
        int16_t format;
    } cases[] = {
        {"9 pitch", std::tan(9 * kRadiansPerDegree), "PTCH", "9. ", 1},
        {"9 inch pitch", 0.75, "PTCH", "9 ", 0},
        {"75 % pitch", 0.75, "%GRD", "0.75 ", 2},
        {"0.75 conv pitch", 0.75, "SLP ", "0.75 ", 3},
        {"36.52.12 pitch", std::tan((36 + 52 / 60.0 + 12 / 3600.0) * kRadiansPerDegree), "PTCH", "36.52.12 ", 1},
        {"180 pitch", 0.0, "PTCH", "180. ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Left(), c.word);
        EXPECT_EQ(Reading(), c.reading);
        EXPECT_NEAR(Reg(kPitchReg).dValue, c.ratio, 1e-12);
        EXPECT_EQ(gTrade.giPitchFormat, c.format);
        EXPECT_EQ(Reg(kKeptPitch).dValue, Reg(kPitchReg).dValue);
    }
}

TEST_F(RightAngleTest, EnteredPitchCyclesOnFromItsFormat) {
    ExpectSteps({
        {"9 inch pitch", "PTCH", "9 "},
        {"pitch", "PTCH", "36.87 \xBA"},
        {"pitch", "%GRD", "75. "},
        {"pitch", "SLP ", "0.75 "},
        {"pitch", "PTCH", "9 "},
        {"conv pitch", "SLP ", "0.75 "},   // Conv starts at the slope
        {"rcl pitch", "PTCH", "9 "},      // Rcl at the entered format
    });
}

TEST_F(RightAngleTest, HistorySolvesFromTheTwoNewestEntries) {
    // The run entered twice keeps one slot: the 12-foot run solves.
    ExpectSteps({{"10 feet run 12 feet run 5 feet rise diag", "DIAG", "13- 0 "}});
    // Pitch, rise and run entered, run newest: Rise solves from run and pitch,
    // Run shows the entered run.
    NormalStart();
    ExpectSteps({
        {"6 inch pitch 5 feet rise 12 feet run", "RUN ", "12- 0 "},
        {"rise", "RISE", "6- 0 "},
        {"run", "RUN ", "12- 0 "},
        {"diag", "DIAG", "13- 5 "},
    });
}

TEST_F(RightAngleTest, EveryPairOfKnownsSolves) {
    const struct {
        const char* keys;
        double run, rise, diag, pitch;   // inches and the ratio
    } cases[] = {
        {"3 feet rise 4 feet run diag", 48, 36, 60, 0.75},
        {"3 feet rise 5 feet diag run", 48, 36, 60, 0.75},
        {"9 inch pitch 3 feet rise run", 48, 36, 60, 0.75},
        {"4 feet run 5 feet diag rise", 48, 36, 60, 0.75},
        {"9 inch pitch 4 feet run diag", 48, 36, 60, 0.75},
        {"9 inch pitch 5 feet diag rise", 48, 36, 60, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_NEAR(Reg(kRunReg).dValue, c.run, 1e-9);
        EXPECT_NEAR(Reg(kRiseReg).dValue, c.rise, 1e-9);
        EXPECT_NEAR(Reg(kDiagReg).dValue, c.diag, 1e-9);
        EXPECT_NEAR(Reg(kPitchReg).dValue, c.pitch, 1e-12);
        EXPECT_FALSE(gTrade.RightAngleHistory.pending);
        Press("0 pitch on/c on/c");   // no kept pitch for the next case
    }
}

TEST_F(RightAngleTest, PlainNumberPairedWithLengthTakesItsUnit) {
    Press("3 rise 4 feet run diag");
    EXPECT_EQ(Reading(), "5- 0 ");
    EXPECT_TRUE(IsFeetUnit(Reg(kRiseReg).iUnit));
    EXPECT_DOUBLE_EQ(Reg(kRiseReg).dValue, 36.0);
}

TEST_F(RightAngleTest, ComputedLegsAreRecordedForTheArcSolver) {
    Press("3 feet rise 5 feet diag run");
    const EntryHistory& arc = gTrade.ArcHistory;
    EXPECT_EQ(arc.newest, kRunReg);
    EXPECT_EQ(arc.previous, kRiseReg);
    EXPECT_TRUE(arc.pending);
}

TEST_F(RightAngleTest, EnteredPitchSurvivesAClear) {
    ExpectSteps({{"6 inch pitch on/c on/c 12 feet run rise", "RISE", "6- 0 "}});
    // A full reset forgets it.
    Press("conv x 12 feet run rise");
    EXPECT_EQ(Reading(), "0. ");
}

TEST_F(RightAngleTest, MetricRiseAndRunShowDegreesFirst) {
    NormalStart();
    ExpectSteps({{"3 meter rise 4 meter run pitch", "PTCH", "36.87 \xBA"}});
    EXPECT_TRUE(gTrade.gbPitchMetric);
}

TEST_F(RightAngleTest, ErrorsKeepTheRegisterAndTheCalculatorWorking) {
    const struct {
        const char* keys;
        const char* left;
        int reg;
        double kept;
    } cases[] = {
        {"5 feet rise 5 feet feet rise", "DIM ", kRiseReg, 60},   // an area
        {"5 feet run 5 feet feet feet run", "DIM ", kRunReg, 60},  // a volume
        {"5 feet diag 4 conv 6 diag", "DIM ", kDiagReg, 60},       // a weight
        {"9 inch pitch 2 feet feet pitch", "DIM ", kPitchReg, 0.75},
        {"5 feet rise 4 feet diag run", "MATH", kRunReg, 0},       // diagonal shorter than the rise
        {"0 pitch 5 feet rise run", "MATH", kRunReg, 0},           // pitch 0 with a known rise
        {"90 pitch", "TRIG", kPitchReg, 0},                        // no tangent: the old pitch stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c 0 pitch on/c on/c ") + c.keys);
        EXPECT_EQ(Left(), c.left);
        EXPECT_EQ(Trimmed(Main()), "Error");
        EXPECT_DOUBLE_EQ(Reg(c.reg).dValue, c.kept);
        Press("7");
        EXPECT_EQ(Shown(), "7");
    }
    // The refused entry left the history alone.
    Press("on/c on/c 5 feet rise 5 feet feet run");
    EXPECT_EQ(gTrade.RightAngleHistory.newest, kRiseReg);
    EXPECT_EQ(gTrade.RightAngleHistory.previous, -1);
}

TEST_F(RightAngleTest, RiseEqualToDiagonalHasNoPitch) {
    ExpectSteps({{"5 feet rise 5 feet diag run", "RUN ", "0- 0 "}});
    Press("pitch");
    EXPECT_EQ(Left(), "MATH");
    // A diagonal a rounding amount longer gives a run of 0 too.
    Press("on/c on/c 60 inch rise 60.000001 inch diag run");
    EXPECT_EQ(Reading(), "0. ");
}

TEST_F(RightAngleTest, FewerThanTwoKnownsShowTheRegister) {
    ExpectSteps({{"5 feet rise run", "RUN ", "0. "}, {"diag", "DIAG", "0. "}, {"rise", "RISE", "5- 0 "}});
}

}  // namespace
}  // namespace jl::testing
