// Crown molding miters, the spring angle, and regular polygons.
#include "machine/registers.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

class MiterPolygonTest : public TradeTest {};

TEST_F(MiterPolygonTest, CornerAtTheStoredSpring) {
    // A 90-degree corner at the 45-degree spring angle; the steps go miter, bevel, spring, corner
    // and back to the miter.
    ExpectSteps({
        {"90 miter", "MITR", "35.26 \xBA"},
        {"miter", "BEVL", "30.00 \xBA"},
        {"miter", "SPRG", "45.00 \xBA"},
        {"miter", "CRNR", "90.00 \xBA"},
        {"miter", "MITR", "35.26 \xBA"},
    });
}

TEST_F(MiterPolygonTest, SpringAngleIsStoredAndKept) {
    // A spring angle keyed through store or conv is saved under its setting name and in register
    // 26, which a fresh start reloads. A length keyed as the spring angle is refused, and the
    // saved value stays.
    ExpectSteps({{"38 store miter", "SPRG", "38.00 \xBA"}});
    EXPECT_TRUE(StoredLit());
    EXPECT_EQ(Stored("SPRG-K217"), "38");
    ExpectSteps({{"90 miter", "MITR", "31.62 \xBA"}, {"miter", "BEVL", "33.86 \xBA"}, {"rcl miter", "SPRG", "38.00 \xBA"}});
    ExpectSteps({{"40 conv miter", "SPRG", "40.00 \xBA"}, {"conv miter", "SPRG", "40.00 \xBA"}});
    EXPECT_EQ(Stored("SPRG-K217"), "40");
    NormalStart();
    EXPECT_DOUBLE_EQ(Reg(26).dValue, 40.0);
    Press("5 feet store miter");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_DOUBLE_EQ(Reg(26).dValue, 40.0);
}

TEST_F(MiterPolygonTest, NumberOfSidesShowsTheCornerFirst) {
    // A small whole number is taken as a count of sides: 8 sides give a corner of (8 − 2)·180 / 8
    // = 135 degrees. Two sides make no polygon.
    ExpectSteps({{"8 miter", "CRNR", "135.00 \xBA"}, {"miter", "MITR", "16.32 \xBA"}});
    Press("on/c 2 miter");
    EXPECT_EQ(Trimmed(Main()), "nonE");
    Press("miter");   // not a repeat
    EXPECT_EQ(Left(), "MITR");
}

TEST_F(MiterPolygonTest, NothingStoredAndStraightCorner) {
    // With no corner keyed, the miter and bevel read 90 and 45. A 180-degree corner also gives a
    // 90-degree miter.
    ExpectSteps({{"miter", "MITR", "90.00 \xBA"}, {"miter", "BEVL", "45.00 \xBA"}});
    ExpectSteps({{"on/c 180 miter", "MITR", "90.00 \xBA"}});
    Press("on/c 5 feet miter");
    EXPECT_EQ(Left(), "DIM ");
}

TEST_F(MiterPolygonTest, HexagonOnATenFootCircle) {
    // Six sides on a 10-foot diameter: each full corner is 120 degrees and the side equals the
    // 5-foot radius. The perimeter is 6·5 feet and the area 6·(√3/4)·5² = 64.95 square feet.
    ExpectSteps({
        {"10 feet circ 6 conv run", "FULL", "120.00 \xBA"},
        {"run", "HALF", "60.00 \xBA"},
        {"run", "SIDE", "5- 0 "},
        {"run", "PER ", "30- 0 "},
        {"run", "AREA", "64.95191 "},
        {"run", "RAD ", "5- 0 "},
        {"run", "SIDE", "6. "},
        {"run", "FULL", "120.00 \xBA"},
    });
}

TEST_F(MiterPolygonTest, PolygonWithoutDiameterOrSides) {
    // Without a diameter, only the angle steps and the side count come round; the 108 degrees is
    // (5 − 2)·180 / 5.
    ExpectSteps({{"5 conv run", "FULL", "108.00 \xBA"}, {"run", "HALF", "54.00 \xBA"}, {"run", "SIDE", "5. "},
                 {"run", "FULL", "108.00 \xBA"}});
    // No count, a count of two, and a length keyed as the count are each refused.
    Press("on/c conv run");
    EXPECT_EQ(Trimmed(Main()), "nonE");
    Press("on/c 2 conv run");
    EXPECT_EQ(Trimmed(Main()), "nonE");
    Press("on/c 5 feet conv run");
    EXPECT_EQ(Left(), "DIM ");
}

}  // namespace
}  // namespace jl::testing
