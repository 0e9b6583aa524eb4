// Stair and Conv Stair: risers, treads, overages, opening, stringer,
// incline and the stored values, from a rise or from a run.
#include "machine/registers.h"
#include "trade/trade_common.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

class StairsTest : public TradeTest {};

TEST_F(StairsTest, NineFootRiseThroughEveryPress) {
    ExpectSteps({{"9 feet rise stair", "R-HT", "7 11/16"}});
    EXPECT_TRUE(Warning());   // taller than the desired 7-1/2
    EXPECT_FALSE(StoredLit());
    ExpectSteps({
        {"stair", "RSRS", "14. "},
        {"stair", "R+/-", "-0 3/8"},
        {"stair", "T-WD", "10 "},
    });
    EXPECT_TRUE(StoredLit());   // no run: the desired tread
    ExpectSteps({
        {"stair", "TRDS", "13. "},
        {"stair", "T+/-", "0 "},
        {"stair", "OPEN", "9- 9 1/16"},   // (80 + 10) x 10 / 7-11/16 inches
        {"stair", "STRG", "13- 8 "},      // 13 x sqrt(7.6875^2 + 10^2)
        {"stair", "INCL", "37.55 \xBA"},
        {"stair", "RUN ", "10-10 "},      // 13 treads of 10 inches
        {"stair", "RISE", "9- 0 "},
        {"stair", "R-HT", "7 1/2"},
        {"stair", "T-WD", "10 "},
        {"stair", "HDRM", "6- 8 "},
        {"stair", "FLOR", "10 "},
        {"stair", "R-HT", "7 11/16"},     // the sixteenth press starts over
    });
    EXPECT_DOUBLE_EQ(Reg(kLastKeyed).dValue, 7.6875);
    EXPECT_DOUBLE_EQ(Reg(kWorkReg54).dValue, 14.0);
}

TEST_F(StairsTest, RiseLimitedAddsARiser) {
    ExpectSteps({{"9 feet rise conv stair", "R-HT", "7 3/16"}, {"stair", "RSRS", "15. "}, {"stair", "R+/-", "-0 3/16"}});
    Press("on/c on/c 9 feet rise conv stair");
    EXPECT_FALSE(Warning());
}

TEST_F(StairsTest, FromARunOnly) {
    ExpectSteps({{"10 feet run stair", "R-HT", "7 1/2"}});
    EXPECT_TRUE(StoredLit());
    ExpectSteps({
        {"stair", "RSRS", "13. "},
        {"stair", "R+/-", "0 "},
        {"stair", "T-WD", "10 "},
        {"stair", "TRDS", "12. "},
        {"stair stair stair stair stair stair", "RISE", "8- 1 1/2"},   // 13 risers of 7-1/2
    });
    const struct {
        const char* keys;
        double risers;
    } cases[] = {
        {"125 inch run stair", 14},        // 12.5 + 1 rounds up
        {"125 inch run conv stair", 13},   // 13 treads of 9-5/8, shorter than 10
        {"120 inch run conv stair", 13},   // 12 treads of 10, not shorter: one more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Left(), "R-HT");
        EXPECT_DOUBLE_EQ(Reg(kWorkReg54).dValue, c.risers);
    }
}

TEST_F(StairsTest, MetricRiseGivesWholeMillimetres) {
    ExpectSteps({{"3 meter rise stair", "R-HT", "188. "}, {"stair", "RSRS", "16. "}});
}

TEST_F(StairsTest, AStairHasAtLeastOneRiser) {
    ExpectSteps({{"1 inch rise stair", "R-HT", "1 "}, {"stair", "RSRS", "1. "}});
    // One riser with a known run: no tread to divide the run by.
    Press("on/c on/c 5 inch rise 10 feet run stair stair stair stair");
    EXPECT_EQ(Left(), "MATH");
}

TEST_F(StairsTest, Errors) {
    Press("stair");
    EXPECT_EQ(Trimmed(Main()), "nonE");
    Press("stair");   // not a repeat: the first press again
    EXPECT_EQ(Trimmed(Main()), "nonE");
    Press("on/c 2 rise stair");
    EXPECT_EQ(Left(), "DIM ");
    Press("5");
    EXPECT_EQ(Shown(), "5");
}

TEST_F(StairsTest, StoreAndRecallTheDesiredRiser) {
    ExpectSteps({{"7 inch store stair", "R-HT", "7 "}});
    EXPECT_EQ(Stored("R-HT-K217"), "7");
    ExpectSteps({{"on/c rcl stair", "R-HT", "7 "}, {"on/c 7 feet rise stair", "R-HT", "7 "}});
    EXPECT_DOUBLE_EQ(Reg(kWorkReg54).dValue, 12.0);
}

}  // namespace
}  // namespace jl::testing
