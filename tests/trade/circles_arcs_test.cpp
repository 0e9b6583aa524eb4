// Circles, arcs, columns and cones, the arc solver with the triangle keys,
// and the studs of an arched wall.
#include <cmath>

#include "machine/registers.h"
#include "numbers/units.h"
#include "trade/trade_common.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

// Each test presses keys through the TradeTest fixture and checks the display's left word, its
// reading and the registers behind it.
class CirclesArcsTest : public TradeTest {};

TEST_F(CirclesArcsTest, CircleFromItsDiameterOrRadius) {
    // Keying 10 feet and then circ takes the value as a diameter. Repeated circ presses step
    // through the area π·5² = 78.54 square feet and the circumference 31.42 feet, then back to the
    // diameter. Conv arc reads the radius or keys a new one, so a 4-foot radius turns into an
    // 8-foot diameter.
    ExpectSteps({
        {"10 feet circ", "DIA ", "10- 0 "},
        {"circ", "AREA", "78.53982 "},
        {"circ", "CIRC", "31- 5 "},   // 31.42 feet
        {"circ", "DIA ", "10- 0 "},
        {"conv arc", "RAD ", "5- 0 "},
        {"4 feet conv arc", "RAD ", "4- 0 "},
        {"circ", "DIA ", "8- 0 "},
        {"rcl circ", "DIA ", "8- 0 "},
    });
    // A two-dimension area keyed as a diameter is refused with DIM. Register 16 keeps the last
    // diameter: 8 feet, or 96 inches.
    EXPECT_TRUE(gTrade.gbArcSolve);
    Press("on/c 2 feet feet circ");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_DOUBLE_EQ(Reg(16).dValue, 96.0);
}

TEST_F(CirclesArcsTest, ChordAndRiseGiveDiameterAndAngle) {
    // A chord of 8 feet and a rise of 2 feet give a radius of (4² + 2²) / (2·2) = 5 feet, so the
    // diameter is 10. Half the angle is asin(4/5), so the whole angle is 106.26 degrees.
    ExpectSteps({{"8 feet run 2 feet rise circ", "DIA ", "10- 0 "}, {"arc", "ARC ", "106.26 \xBA"}});
    EXPECT_NEAR(Reg(23).dValue, 2 * std::asin(0.8) * 180 / M_PI, 1e-6);
}

TEST_F(CirclesArcsTest, RiseAboveTheRadiusTurnsPast180AndTheWallRefuses) {
    // A 6-foot rise over an 8-foot chord gives a radius of (16 + 36) / 12 ≈ 4.33 feet, a diameter
    // of 8 feet 8 inches. The rise passes the radius, so the angle is 360 − 2·asin(4/4.33) =
    // 225.24 degrees.
    ExpectSteps({{"8 feet run 6 feet rise circ", "DIA ", "8- 8 "}, {"arc", "ARC ", "225.24 \xBA"}});
    EXPECT_TRUE(gTrade.gbArcOver180);
    // Five more arc presses run through the steps to the rise and back to the angle, without ever
    // entering the arched-wall studs.
    ExpectSteps({{"arc arc arc arc arc", "RISE", "6- 0 "}, {"arc", "ARC ", "225.24 \xBA"}});
    EXPECT_FALSE(gTrade.gbArchedWall);
}

TEST_F(CirclesArcsTest, ArcOnADiameterThroughItsSteps) {
    // With a 5-foot radius and a quarter turn, the arc is 5·π/2, the chord 10·sin 45°, the segment
    // 12.5·(π/2 − 1), the sector 12.5·π/2 and the rise 5·(1 − cos 45°).
    ExpectSteps({
        {"10 feet circ 90 arc", "ARC ", "90.00 \xBA"},
        {"arc", "ARC ", "7-10 1/4"},    // 7.854 feet
        {"arc", "CORD", "7- 0 7/8"},    // 7.071 feet
        {"arc", "SEG ", "7.134954 "},
        {"arc", "PIE ", "19.63495 "},
        {"arc", "RISE", "1- 5 9/16"},   // 1.464 feet
    });
    // The work register holds the rise in inches, taken from the 60-inch radius.
    EXPECT_NEAR(Reg(kWorkReg54).dValue, 60 * (1 - std::cos(M_PI / 4)), 1e-6);
}

TEST_F(CirclesArcsTest, SegmentAndSectorAreasTakeThePreferredAreaUnit) {
    // Each case clears the settings, picks the area unit through the preference steps and reads
    // the segment or sector. The square-yard readings are the square-foot areas divided by 9. The
    // 60-inch arc's sector is 60·60/2 = 1800 square inches, which is 1.3889 square yards.
    const struct {
        const char* preference;   // the steps of the area unit in preference mode
        const char* keys;
        const char* left;
        const char* reading;
    } cases[] = {
        {"", "10 feet circ 90 arc arc arc arc", "SEG ", "7.134954 "},   // none set: the arc's unit
        {"", "10 feet circ 60 inch arc arc arc arc arc", "PIE ", "1800. "},
        {"+ +", "10 feet circ 90 arc arc arc arc", "SEG ", "0.792773 "},    // square yards
        {"+ +", "10 feet circ 90 arc arc arc arc arc", "PIE ", "2.181662 "},
        {"+ +", "10 feet circ 60 inch arc arc arc arc arc", "PIE ", "1.388889 "},
        {"+ + +", "10 feet circ 90 arc arc arc arc", "SEG ", "0.662859 "},  // square metres
        {"+ + +", "10 feet circ 90 arc arc arc arc arc", "PIE ", "1.824147 "},
        {"+ + +", "10 feet circ 60 inch arc arc arc arc arc", "PIE ", "1.161288 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.preference) + " | " + c.keys);
        platform.settings.clear();
        Start("K217");
        Press(std::string("conv store store ") + c.preference + " on/c " + c.keys);
        EXPECT_EQ(Left(), c.left);
        EXPECT_EQ(Reading(), c.reading);
    }
    // The lengths stay in the arc's unit.
    ExpectSteps({{"arc", "RISE", "7 3/8"}});
}

// 94.24778 inches is a quarter of the 120-inch circumference, so the next press shows 90 degrees.
// An arc of 40 feet is longer than the whole 31.4-foot circle.
TEST_F(CirclesArcsTest, ArcAsALength) {
    // A quarter of a 10-foot circle keyed as its length.
    ExpectSteps({{"10 feet circ 94.24778 inch arc", "ARC ", "94.24778 "}, {"arc", "ARC ", "90.00 \xBA"}});
    // Longer than the circle: no arc.
    Press("on/c 10 feet circ 40 feet arc arc");
    EXPECT_EQ(Left(), "ENT ");
}

TEST_F(CirclesArcsTest, EveryPairOfTheArcSolver) {
    // The expected values are in inches: chord 96, rise 24, diameter 120, plus the 106.26-degree
    // angle from the chord and rise. Each case keys two of the four values, in a different order.
    const double c = 96.0, h = 24.0, d = 120.0, theta = 2 * std::asin(0.8) * 180 / M_PI;
    const struct {
        const char* keys;
    } cases[] = {
        {"8 feet run 2 feet rise circ"},
        {"8 feet run 106.2602047 arc circ"},
        {"10 feet circ 8 feet run rise"},
        {"2 feet rise 106.2602047 arc circ"},
        {"10 feet circ 2 feet rise run"},
        {"10 feet circ 106.2602047 arc rise"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.keys);
        Press(std::string("on/c on/c ") + k.keys);
        EXPECT_NEAR(Reg(kRunReg).dValue, c, 1e-4);
        EXPECT_NEAR(Reg(kRiseReg).dValue, h, 1e-4);
        EXPECT_NEAR(Reg(16).dValue, d, 1e-4);
        EXPECT_NEAR(Reg(23).dValue, theta, 1e-4);
    }
}

TEST_F(CirclesArcsTest, RunShowsTheChordWordWhenTheArcSolved) {
    // A 10-foot diameter and a 2-foot rise give back the 8-foot chord, which becomes the newest
    // right-angle entry. Diag then combines it with the 2-foot rise: √(8² + 2²) ≈ 8.246 feet.
    ExpectSteps({{"10 feet circ 2 feet rise run", "CORD", "8- 0 "}});
    // The computed chord goes on into the triangle.
    EXPECT_EQ(gTrade.RightAngleHistory.newest, kRunReg);
    ExpectSteps({{"diag", "DIAG", "8- 2 15/16"}});
}

TEST_F(CirclesArcsTest, ArcErrors) {
    // An angle of 400 degrees is refused, and the next digit starts a fresh entry.
    Press("400 arc");
    EXPECT_EQ(Left(), "ENT ");
    Press("7");
    EXPECT_EQ(Shown(), "7");
    // A negative 400 is also refused, and the angle register keeps the 90 degrees keyed before it.
    Press("on/c on/c 90 arc 400 conv - arc");
    EXPECT_EQ(Left(), "ENT ");
    EXPECT_DOUBLE_EQ(Reg(23).dValue, 90.0);
    Press("on/c 2 feet feet arc");
    EXPECT_EQ(Left(), "DIM ");
    // A chord under a whole turn has no circle.
    Press("on/c on/c 8 feet run 360 arc circ");
    EXPECT_EQ(Left(), "MATH");
    // A rise above the diameter, a chord longer than it.
    Press("on/c on/c 10 feet circ 12 feet rise run");
    EXPECT_EQ(Left(), "MATH");
    Press("on/c on/c 10 feet circ 12 feet run rise");
    EXPECT_EQ(Left(), "MATH");
}

// Studs are spaced 16 inches apart from the centre. Stud n stands at h + √(r² − (16n)²) − r, which
// is about 15.0, 11.7 and 6.1 inches for n = 1 to 3.
TEST_F(CirclesArcsTest, ArchedWallInsideCountsUntilTheChordEnd) {
    gPrefs.gbIsArchStudInside = true;
    // Diameter 20 feet, arc 60 degrees: radius 120 inches, rise 16.08, half chord 60.
    Press("20 feet circ 60 arc arc arc arc arc arc");
    EXPECT_EQ(Left(), "RISE");
    ExpectSteps({{"arc", "OC  ", "16 "}});
    EXPECT_TRUE(StoredLit());
    const double r = 120, h = r * (1 - std::cos(M_PI / 6));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Press("arc");
        EXPECT_EQ(Left(), "AW" + std::to_string(n) + " ");
        EXPECT_NEAR(DisplayValue().dValue, h + std::sqrt(r * r - 256.0 * n * n) - r, 1e-9);
    }
    // 64 inches is past the chord's end.
    ExpectSteps({{"arc", "ARC ", "60.00 \xBA"}});
    EXPECT_FALSE(gTrade.gbArchedWall);
}

// With a 50-foot radius and a 60-degree arc the half chord is 300 inches, so ten studs at 16
// inches fit, and the label takes the two-digit count.
TEST_F(CirclesArcsTest, ArchedWallCountsPastNine) {
    gPrefs.gbIsArchStudInside = true;
    Press("100 feet circ 60 arc arc arc arc arc arc arc");
    for (int n = 1; n <= 10; ++n) Press("arc");
    EXPECT_EQ(Left(), "AW10");
}

TEST_F(CirclesArcsTest, ArchedWallOutsideAddsTheBase) {
    // The 8-foot rise keyed with conv supplies the 96 inches in the expected value. An outside
    // stud reads that base plus the arc's rise, less the inside height: about 96 + 16.08 − 15.01 =
    // 97.07 inches at the first stud.
    Press("8 feet conv rise on/c 20 feet circ 60 arc arc arc arc arc arc arc arc");
    const double r = 120, h = r * (1 - std::cos(M_PI / 6));
    EXPECT_EQ(Left(), "AW1 ");
    EXPECT_NEAR(DisplayValue().dValue, h + 96 - (h + std::sqrt(r * r - 256.0) - r), 1e-9);
}

TEST_F(CirclesArcsTest, ColumnAndCone) {
    // With a 4-foot radius and an 8-foot height, the steps are the column volume π·4²·8, the side
    // surface 2π·4·8, the cone volume (a third of the column) and the cone side π·4·√(4² + 8²),
    // then back round to the column volume.
    ExpectSteps({
        {"4 feet conv arc 8 feet height conv circ", "COL ", "402.1239 "},
        {"circ", "COL ", "201.0619 "},
        {"circ", "CONE", "134.0413 "},
        {"circ", "CONE", "112.397 "},
        {"circ", "COL ", "402.1239 "},
    });
    EXPECT_TRUE(Lit("CU")) << Annunciators();
    // Mixed families: cubic yards.
    ExpectSteps({{"on/c 96 inch height 8 feet circ conv circ", "COL ", "14.89348 "}});
    EXPECT_TRUE(Lit("YD"));
}

TEST_F(CirclesArcsTest, TrigModelColumnStandsOnTheRise) {
    // The trig model takes the column's height from the rise.
    Start("K394");
    ExpectSteps({{"8 feet rise 8 feet circ conv circ", "COL ", "402.1239 "}});
}

TEST_F(CirclesArcsTest, EveryColumnAndConeResultTakesTheUnitOfRadiusAndHeight) {
    // A diameter in inches and a height in feet: cubic yards and square feet,
    // the cone's side surface (under its square root) too.
    for (const char* model : {"K217", "K394"}) {
        SCOPED_TRACE(model);
        Start(model);
        Press(model == std::string("K217") ? "24 inch circ 8 feet height" : "24 inch circ 8 feet rise");
        ExpectSteps({
            {"conv circ", "COL ", "0.930842 "},
            {"circ", "COL ", "50.26548 "},
            {"circ", "CONE", "0.310281 "},
            {"circ", "CONE", "25.32833 "},
        });
        EXPECT_TRUE(Lit("SQ") && Lit("FEET")) << Annunciators();
    }
}

}  // namespace
}  // namespace jl::testing
