// The calculator's own review tape: entering it with Conv =, stepping with
// minus and plus, the words of its entries, the ring of 32 and leaving it.
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

using ReviewTest = EngineTest;

TEST_F(ReviewTest, EmptyTapeShowsNone) {
    Press("conv =");
    EXPECT_EQ(Main(), "  nonE ");
    // The calculator goes on.
    Press("4 + 5 =");
    EXPECT_EQ(Shown(), "9.");

    Press("on/c on/c rcl =");   // Rcl = is Conv = too
    EXPECT_EQ(Main(), "  nonE ");
}

TEST_F(ReviewTest, StepsThroughTheEntriesOfACalculation) {
    Press("1 + 2 + 3 = conv =");
    EXPECT_TRUE(gKey.gbTapeReview);
    EXPECT_EQ(Left(), "TTL=");
    EXPECT_EQ(Shown(), "6.");
    const char* back[][2] = {{"03 +", "3."}, {"02 +", "2."}, {"01  ", "1."}, {"TTL=", "6."}};
    for (const auto& step : back) {
        Press("-");
        EXPECT_EQ(Left(), step[0]);
        EXPECT_EQ(Shown(), step[1]);
    }
    Press("+");
    EXPECT_EQ(Left(), "01  ");
    Press("+");
    EXPECT_EQ(Left(), "02 +");
}

TEST_F(ReviewTest, OperatorWords) {
    Press("8 - 2 x 3 / 4 = conv =");
    EXPECT_EQ(Left(), "TTL=");
    EXPECT_EQ(Shown(), "4.5");
    const char* back[][2] = {{"04 /", "4."}, {"03 X", "3."}, {"02 -", "2."}, {"01  ", "8."}};
    for (const auto& step : back) {
        Press("-");
        EXPECT_EQ(Left(), step[0]);
        EXPECT_EQ(Shown(), step[1]);
    }
}

TEST_F(ReviewTest, OlderTotalIsASubtotal) {
    // One calculation continued: its first result is a subtotal now.
    Press("2 + 3 = + 4 = conv =");
    EXPECT_EQ(Left(), "TTL=");
    EXPECT_EQ(Shown(), "9.");
    Press("-");
    EXPECT_EQ(Left(), "04 +");
    EXPECT_EQ(Shown(), "4.");
    Press("-");
    EXPECT_EQ(Left(), "5UB=");
    EXPECT_EQ(Shown(), "5.");
}

TEST_F(ReviewTest, PercentSteps) {
    Press("200 + 15 % conv =");
    EXPECT_EQ(Left(), "TTL%");
    EXPECT_EQ(Shown(), "230.");
    Press("-");
    EXPECT_EQ(Left(), "02+%");
    EXPECT_EQ(Shown(), "15.");
    Press("-");
    EXPECT_EQ(Left(), "01  ");
    EXPECT_EQ(Shown(), "200.");

    // A percent of a single value.
    Press("on/c on/c 15 % conv =");
    EXPECT_EQ(Shown(), "0.15");
    EXPECT_EQ(Left().substr(2), " %");
}

TEST_F(ReviewTest, RingKeepsTheNewest32) {
    // 40 entries: 1 + 1 + ... with the running total never recorded.
    Press("1");
    for (int i = 0; i < 39; ++i) Press("+ 1");
    Press("+ conv =");
    // The newest entry is number 40 ...
    EXPECT_EQ(Left().substr(0, 2), "40");
    // ... plus wraps to the oldest held, number 9 ...
    Press("+");
    EXPECT_EQ(Left().substr(0, 2), "09");
    // ... and minus wraps back.
    Press("-");
    EXPECT_EQ(Left().substr(0, 2), "40");
    // 32 steps back come round to the same entry.
    for (int i = 0; i < 32; ++i) Press("-");
    EXPECT_EQ(Left().substr(0, 2), "40");
}

TEST_F(ReviewTest, SequenceNumbersPast99ShowTwoDigits) {
    Press("1");
    for (int i = 0; i < 104; ++i) Press("+ 1");
    Press("+ conv =");
    EXPECT_EQ(Left().substr(0, 2), "05");   // number 105
    Press("+");
    EXPECT_EQ(Left().substr(0, 2), "74");   // number 74, the oldest of 32
}

TEST_F(ReviewTest, AnyOtherKeyLeavesShowingTheNewestAndDoesNothingElse) {
    for (const char* key : {"5", "x", "=", "feet", "m+", "conv"}) {
        SCOPED_TRACE(key);
        Press("on/c on/c 1 + 2 + 3 = conv = - -");
        EXPECT_EQ(Shown(), "2.");
        Press(key);
        EXPECT_FALSE(gKey.gbTapeReview);
        EXPECT_EQ(Shown(), "6.");
        EXPECT_EQ(Reg(kMemoryCount).dValue, 0.0);
        EXPECT_EQ(gKey.giModifiers & kModConv, 0);
    }
    // After leaving, keys act normally again.
    Press("+ 4 =");
    EXPECT_EQ(Shown(), "10.");
}

TEST_F(ReviewTest, OffLeavesTheReview) {
    Press("1 + 2 = conv = off");
    EXPECT_FALSE(gKey.gbTapeReview);
    Press("on/c");
    EXPECT_FALSE(gKey.gbTapeReview);
    Press("3 + 4 =");
    EXPECT_EQ(Shown(), "7.");
}

TEST_F(ReviewTest, ANewCalculationStartsAFreshTape) {
    Press("1 + 2 = 5 + 6 = conv =");
    EXPECT_EQ(Left(), "TTL=");
    Press("-");
    EXPECT_EQ(Left(), "02 +");
    EXPECT_EQ(Shown(), "6.");
    Press("-");
    EXPECT_EQ(Left(), "01  ");
    EXPECT_EQ(Shown(), "5.");
    Press("-");
    EXPECT_EQ(Left(), "TTL=");
}

TEST_F(ReviewTest, RecalledMemoryIsNoTotal) {
    Press("2 x 3 = rcl 1 conv =");
    EXPECT_EQ(Left(), "04  ");   // 2, 3 and the total before it
    Press("-");
    EXPECT_EQ(Left(), "TTL=");
    EXPECT_EQ(Shown(), "6.");
}

TEST_F(ReviewTest, TotalIsRecordedInItsShownUnit) {
    gPrefs.gaixPreferredDisplayUnit[2] = kYard;
    Press("12 feet x 6 feet =");
    EXPECT_EQ(Shown(), "8.");
    Press("conv =");
    EXPECT_EQ(Left(), "TTL=");
    EXPECT_EQ(Shown(), "8.");
    EXPECT_TRUE(Lit("YD"));
}

}  // namespace
}  // namespace jl::testing
