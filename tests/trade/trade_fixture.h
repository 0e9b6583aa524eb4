// Trade keys pressed in runs: each step presses its keys and reads back the
// left word and the panel reading.
#pragma once

#include <vector>

#include "engine_fixture.h"

namespace jl::testing {

struct Step {
    const char* keys;
    const char* left;
    const char* reading;   // the panel reading: "12- 7 13/16", "18.43 \xBA"
};

class TradeTest : public EngineTest {
protected:
    // A start with saved settings: no full reset, so the pitch format is
    // inches per foot until a pitch is entered.
    void NormalStart() { Start("K217"); }

    void ExpectSteps(const std::vector<Step>& steps) {
        for (const auto& s : steps) {
            SCOPED_TRACE(s.keys);
            Press(s.keys);
            EXPECT_EQ(Left(), s.left);
            EXPECT_EQ(Reading(), s.reading);
        }
    }

    bool Warning() const { return Lit("^"); }
    bool StoredLit() const { return Lit("STORED"); }
};

}  // namespace jl::testing
