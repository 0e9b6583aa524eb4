/*
 * Checks two key-entry rules on a fresh K217: zeros typed before a digit vanish, and Off blanks
 * the display until On/C.
 */
#include "engine_fixture.h"

namespace jl::testing {
namespace {

using KeyCycleTest = EngineTest;

TEST_F(KeyCycleTest, LeadingZerosAreDropped) {
    Press("0 0 7");
    EXPECT_EQ(Trimmed(Main()), "7");
}

TEST_F(KeyCycleTest, OffIgnoresEveryKeyButOnClear) {
    Press("5 off 3 + feet");
    EXPECT_EQ(Main(), "");
    EXPECT_EQ(Left(), "");
    Press("on/c");
    EXPECT_EQ(Trimmed(Main()), "0.");
}

}  // namespace
}  // namespace jl::testing
