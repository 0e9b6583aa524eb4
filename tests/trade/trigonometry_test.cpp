// Sin, Cos and Tan of the trig model, their inverses and their place in a
// chained calculation.
#include "machine/registers.h"
#include "numbers/units.h"
#include "trade_fixture.h"

namespace jl::testing {
namespace {

class TrigonometryTest : public TradeTest {
protected:
    // Starts every test in this fixture on model K394; StandardModelKeepsRoomKeys calls Start
    // again to move to K217 before its keys.
    void SetUp() override { Start("K394"); }
};

TEST_F(TrigonometryTest, FunctionsAndInverses) {
    const struct {
        const char* keys;
        const char* reading;
    } cases[] = {
        {"30 sin", "0.5 "},
        {"60 cos", "0.5 "},
        {"45 tan", "1. "},
        {"180 tan", "0. "},
        {"30.30.00 sin", "0.507538 "},   // degrees-minutes-seconds
        {"1 conv sin", "90.00 \xBA"},
        {"1 conv cos", "0.00 \xBA"},
        {"1 conv - conv cos", "180.00 \xBA"},
        {"1 conv tan", "45.00 \xBA"},
        {"0.5 conv sin", "30.00 \xBA"},
        // Length, Width and Height are the trig keys of this model.
        {"30 length", "0.5 "},
        {"60 width", "0.5 "},
        {"45 height", "1. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Two clears before each case, so no value, unit or pending operation from the case before
        // carries into this one.
        Press(std::string("on/c on/c ") + c.keys);
        EXPECT_EQ(Reading(), c.reading);
    }
    // Exact EXPECT_EQ rather than EXPECT_NEAR: the tangent of 180 must be a true 0 in both X and
    // the display value.
    Press("on/c 180 tan");
    EXPECT_EQ(X().dValue, 0.0);
    EXPECT_EQ(DisplayValue().dValue, 0.0);
    // An inverse function returns an angle, so the value on the display carries the degree unit,
    // not a plain number.
    Press("on/c 1 conv sin");
    EXPECT_EQ(DisplayValue().iUnit, kDegree);
}

TEST_F(TrigonometryTest, InAChain) {
    // The sine enters the chain as an operand: 2 x 0.5 gives 1, and below 0.5 + 0.5 gives 1.
    Press("2 x 30 sin =");
    EXPECT_EQ(Reading(), "1. ");
    Press("on/c 30 sin + 60 cos =");
    EXPECT_EQ(Reading(), "1. ");
}

TEST_F(TrigonometryTest, Errors) {
    const struct {
        const char* keys;
        const char* left;
    } cases[] = {
        {"90 tan", "TRIG"},      {"270 tan", "TRIG"},       {"5 feet sin", "TRIG"},
        {"2 conv sin", "MATH"},  {"2 conv - conv cos", "MATH"},
        {"1 x10x 16 sin", "TRIG"}, {"1 x10x 16 tan", "TRIG"}, {"1 x10x 16 cos", "TRIG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        std::string keys = c.keys;
        // x10x is Conv and the fraction bar.
        for (size_t at; (at = keys.find("x10x")) != std::string::npos;) keys.replace(at, 4, "conv \\");
        Press("on/c on/c " + keys);
        EXPECT_EQ(Left(), c.left);
        // A digit after each error must start a fresh entry, so an error never leaves the keys
        // locked.
        Press("7");
        EXPECT_EQ(Shown(), "7");
    }
}

TEST_F(TrigonometryTest, StandardModelKeepsRoomKeys) {
    Start("K217");
    // On K217 the same key stays Length: 30 is taken as a length entry, not as the angle of a
    // sine.
    ExpectSteps({{"30 length", "LNTH", "30. "}});
}

}  // namespace
}  // namespace jl::testing
