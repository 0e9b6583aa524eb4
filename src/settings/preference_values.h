// The calculator preferences as the Preferences window edits them: read from
// the running engine, and written back to the engine and the settings store
// of the current model in one go.
#pragma once

#include <array>
#include <cstdint>

namespace jl {

struct CalculatorPreferences {
    int16_t accuracy = 3;                        // fraction accuracy index: 1/2 .. 1/64
    std::array<int16_t, 3> preferredUnits{};     // unit codes for lengths, areas, volumes; 0 none
    bool exponent = false;                       // exponent display allowed (and its permanent copy)
    bool metricFloat = false;
    bool degreeFloat = false;
    bool rafterAlignmentDifferent = false;
    bool rafterAscending = false;
    bool rakeAscending = false;
    bool archStudInside = false;
    bool fixedFraction = false;
};

// The preferences in effect now.
CalculatorPreferences CurrentPreferences();

// Makes `p` the preferences of the running engine and writes each to its key
// of the current model, in this order: the accuracy (current and permanent),
// the three preferred units, the exponent (both keys), the floating metres and
// degrees, the jack alignment, the rafter and rake order, the arch studs and
// the fixed fraction. An accuracy outside 0..5 keeps the accuracy as it is.
void ApplyPreferences(const CalculatorPreferences& p);

}  // namespace jl
