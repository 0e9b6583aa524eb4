// Hip and valley rafters, jack rafters on either side of a corner and the
// studs of a rake wall.
#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/trade_common.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

class RaftersTest : public TradeTest {};

TEST_F(RaftersTest, RegularCornerHip) {
    NormalStart();
    ExpectSteps({
        {"6 inch pitch 12 feet run hip/v", " H/V", "18- 0 "},
        {"hip/v", "PLMB", "19.47 \xBA"},
        {"hip/v", "LEVL", "70.53 \xBA"},
        {"hip/v", "CHK1", "45.00 \xBA"},
        // One cheek cut: the step of the second is skipped, and the sixth
        // press still shows the pitch.
        {"hip/v", "IPCH", "6 "},
        {"hip/v", "IPCH", "6 "},
        {"hip/v", " H/V", "18- 0 "},
    });
}

TEST_F(RaftersTest, IrregularCornerFromAKeyedPitch) {
    // 8 inch Hip/V: the irregular pitch, and the hip follows at once.
    ExpectSteps({
        {"6 inch pitch 6 feet rise 8 inch hip/v", "IH/V", "16- 1 7/8"},
        {"hip/v", "PLMB", "21.80 \xBA"},
        {"hip/v", "LEVL", "68.20 \xBA"},
        {"hip/v", "CHK1", "36.87 \xBA"},
        {"hip/v", "CHK2", "53.13 \xBA"},
        {"hip/v", "IPCH", "8 "},
        {"hip/v", "IH/V", "16- 1 7/8"},
    });
    EXPECT_DOUBLE_EQ(Reg(kIrregularRunReg).dValue, 108.0);
    EXPECT_DOUBLE_EQ(Reg(kRunReg).dValue, 144.0);
}

TEST_F(RaftersTest, ConvHipValleyEntersTheIrregularPitch) {
    // Conv makes a plain value a slope, as with Pitch; the next Hip/V starts
    // at the hip length.
    ExpectSteps({
        {"6 inch pitch 6 feet rise 0.75 conv hip/v", "IPCH", "0.75 "},
        {"hip/v", "IH/V", "15- 7 7/16"},
        {"rcl hip/v", "IPCH", "0.75 "},
        {"hip/v", "IH/V", "15- 7 7/16"},
    });
    EXPECT_DOUBLE_EQ(Reg(kIrregularPitchReg).dValue, 0.75);
    // 0 makes the corner regular again; Ir Pitch then shows the main pitch.
    ExpectSteps({{"0 conv hip/v", "IPCH", "0. "}, {"conv hip/v", "IPCH", "6 "}});
    // An area is refused and the irregular pitch stays.
    Press("0.5 conv hip/v 2 feet feet conv hip/v");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_DOUBLE_EQ(Reg(kIrregularPitchReg).dValue, 0.5);
}

TEST_F(RaftersTest, CheekCutWithoutIrregularRunIsAMathError) {
    Press("0 inch pitch 5 feet run hip/v hip/v hip/v hip/v");
    EXPECT_EQ(Left(), "MATH");
}

// Rise 86.4 and run 115.2 inches: a common rafter of 144 inches, and jacks
// on 16-inch centres differ by 144 x 16 / 115.2 = 20 inches.
TEST_F(RaftersTest, AscendingJacksThenCutsThenStartOver) {
    gPrefs.gbIsRafterAscending = true;
    ExpectSteps({
        {"86.4 inch rise 115.2 inch run jack", "JKOC", "16 "},
        {"jack", "INCR", "20. "},
        {"jack", "JK 1", "20. "},
        {"jack", "JK 2", "40. "},
        {"jack jack jack jack", "JK 6", "120. "},
        {"jack", "JK 7", "140. "},
        {"jack", "JK 8", "144. "},   // the end shows the common rafter
        {"jack", "PLMB", "36.87 \xBA"},
        {"jack", "LEVL", "53.13 \xBA"},
        {"jack", "CHK1", "45.00 \xBA"},
        {"jack", "JKOC", "16 "},
    });
    EXPECT_TRUE(StoredLit());
}

TEST_F(RaftersTest, DescendingJacksEndAtZero) {
    ExpectSteps({
        {"86.4 inch rise 115.2 inch run jack jack", "INCR", "20. "},
        {"jack", "JK 1", "124. "},
        {"jack jack jack jack jack jack", "JK 7", "4. "},
        {"jack", "JK 8", "0. "},
        {"jack", "PLMB", "36.87 \xBA"},
    });
    EXPECT_TRUE(gTrade.gbJacksDone);
}

TEST_F(RaftersTest, JackWordsPastNineAndWithoutATriangle) {
    Press("86.4 inch rise 1152 inch run jack jack jack jack jack jack jack jack jack jack jack");
    EXPECT_EQ(Left(), "JK 9");
    Press("jack");
    EXPECT_EQ(Left(), "JK10");
    Press("on/c on/c jack jack jack");
    EXPECT_EQ(Reading(), "0. ");
}

TEST_F(RaftersTest, JacksWithoutALengthEndAtTheFirstJack) {
    // No triangle: nothing to step along, and the sequence still ends.
    ExpectSteps({{"jack", "JKOC", "16 "}, {"jack", "INCR", "0. "}, {"jack", "JK 1", "0. "}});
    EXPECT_TRUE(gTrade.gbJacksDone);
    // A triangle of plain numbers: 0 for the jacks, then the rafter's cuts.
    ExpectSteps({
        {"on/c 3 rise 4 run jack jack", "INCR", "0. "},
        {"jack", "JK 1", "0. "},
        {"jack", "PLMB", "36.87 \xBA"},
    });
}

TEST_F(RaftersTest, AlignedJacksOnTheFlatterSide) {
    gPrefs.gbIsRafterAlignmentDifferent = true;
    // Main pitch 12 in 12, irregular 6 in 12: the irregular side is flatter.
    ExpectSteps({{"12 inch pitch 8 feet rise 6 inch conv hip/v conv jack", "IJOC", "8 "}});
    EXPECT_FALSE(StoredLit());
    // The irregular rafter 96 x sqrt(5) inches, x 8 / run of 96 inches.
    ExpectSteps({{"jack", "INCR", "1- 5 7/8"}});
    ExpectSteps({{"on/c jack", "JKOC", "16 "}});
    EXPECT_TRUE(StoredLit());
    ExpectSteps({{"rcl jack", "JKOC", "16 "}, {"jack", "JKOC", "16 "}});
    // Without the preference both sides use the spacing.
    gPrefs.gbIsRafterAlignmentDifferent = false;
    ExpectSteps({{"on/c conv jack", "IJOC", "16 "}});
}

TEST_F(RaftersTest, IrregularSideFollowsTheRegularOne) {
    gPrefs.gbIsRafterAscending = true;
    Press("12 inch pitch 4 feet rise 6 inch conv hip/v jack jack");
    EXPECT_EQ(Left(), "INCR");
    // Run to the end, through the cuts, to the other side.
    for (int i = 0; i < 40 && !gTrade.gbJacksDone; ++i) Press("jack");
    ASSERT_TRUE(gTrade.gbJacksDone);
    ExpectSteps({{"jack", "PLMB", "45.00 \xBA"}, {"jack", "LEVL", "45.00 \xBA"}, {"jack", "CHK1", "26.57 \xBA"}});
    ExpectSteps({{"jack", "IJOC", "16 "}, {"jack jack", "IJ 1", "2-11 3/4"}});
}

TEST_F(RaftersTest, RakeWallAscending) {
    gPrefs.gbIsRakeAscending = true;
    ExpectSteps({
        {"8 feet conv rise", "BASE", "8- 0 "},
        {"3 inch pitch 4 feet rise conv rise", "BASE", "8- 0 "},
        {"rise", "RWOC", "16 "},
        {"rise", "RW 1", "8- 4 "},
        {"rise", "RW 2", "8- 8 "},
        {"rise rise rise rise rise rise rise rise rise", "RW11", "11- 8 "},
        {"rise", "BASE", "8- 0 "},
        {"rise", "RW  ", "14.04 \xBA"},
        {"rise", "RWOC", "16 "},
        {"rise", "RW 1", "8- 4 "},
    });
}

TEST_F(RaftersTest, RakeWallDescendingWithoutBase) {
    ExpectSteps({
        {"3 inch pitch 1 feet rise conv rise", "RWOC", "16 "},
        {"rise", "RW 1", "0- 8 "},
        {"rise", "RW 2", "0- 4 "},
        {"rise", "BASE", "0- 0 "},
    });
}

TEST_F(RaftersTest, RakeWallSpacingKeepsItsUnitAfterASolve) {
    // The pending triangle is solved at the spacing step; a preferred
    // length unit does not move the stored spacing.
    gPrefs.gaixPreferredDisplayUnit[1] = kMetre;
    ExpectSteps({{"8 feet conv rise 3 inch pitch 4 feet rise conv rise", "BASE", "8- 0 "}, {"rise", "RWOC", "16 "}});
    EXPECT_TRUE(StoredLit());
}

TEST_F(RaftersTest, RakeWallErrors) {
    // A plain-number rise.
    Press("3 inch pitch 4 rise conv rise rise");
    EXPECT_EQ(Left(), "DIM ");
    Press("7");
    EXPECT_EQ(Shown(), "7");
    // A base that is not a length keeps the old one.
    Press("on/c 8 feet conv rise 2 feet feet conv rise");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_DOUBLE_EQ(Reg(kRakeBaseReg).dValue, 96.0);
    Press("on/c 5 conv rise");
    EXPECT_EQ(Left(), "DIM ");
}

}  // namespace
}  // namespace jl::testing
