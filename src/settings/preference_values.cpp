/*
 * Translates between the engine's preference globals in gPrefs and the CalculatorPreferences
 * struct the Preferences window edits. CurrentPreferences copies the fields out, and
 * ApplyPreferences copies them back. ApplyPreferences also writes each one to the current model's
 * settings keys through WriteModelInt and WriteModelBool.
 */
#include "settings/preference_values.h"

#include <string>

#include "machine/state.h"
#include "settings/store.h"

namespace jl {

CalculatorPreferences CurrentPreferences() {
    CalculatorPreferences p;
    p.accuracy = gPrefs.gixDenominatorAccuracy;
    // gaixPreferredDisplayUnit is indexed by dimension 1..3, while the struct's array starts at 0,
    // so dimension 1 (lengths) lands in preferredUnits[0].
    for (size_t dim = 1; dim <= 3; ++dim) p.preferredUnits[dim - 1] = gPrefs.gaixPreferredDisplayUnit[dim];
    p.exponent = gPrefs.gbIsExponentEnabled;
    p.metricFloat = gPrefs.gbIsLinearMetricFloat;
    p.degreeFloat = gPrefs.gbIsDegreeFloat;
    p.rafterAlignmentDifferent = gPrefs.gbIsRafterAlignmentDifferent;
    p.rafterAscending = gPrefs.gbIsRafterAscending;
    p.rakeAscending = gPrefs.gbIsRakeAscending;
    p.archStudInside = gPrefs.gbIsArchStudInside;
    p.fixedFraction = gPrefs.gbFixedFraction;
    return p;
}

void ApplyPreferences(const CalculatorPreferences& p) {
    // An accuracy such as 7 leaves both stored accuracies unchanged, yet the two writes below
    // still run and store the values already held.
    if (p.accuracy >= 0 && p.accuracy <= 5) {
        gPrefs.gixDenominatorAccuracy = p.accuracy;
        gPrefs.gixPermanentDenominatorAccuracy = p.accuracy;
    }
    WriteModelInt("gixPermanentDenominatorAccuracy-", gPrefs.gixPermanentDenominatorAccuracy);
    WriteModelInt("gixDenominatorAccuracy-", gPrefs.gixDenominatorAccuracy);
    for (size_t dim = 1; dim <= 3; ++dim) {
        // The preferred units are stored as given, with no check against IsPreferredUnit.
        gPrefs.gaixPreferredDisplayUnit[dim] = p.preferredUnits[dim - 1];
        WriteModelInt("gaixPreferredDisplayUnit" + std::to_string(dim) + "-", p.preferredUnits[dim - 1]);
    }
    gPrefs.gbIsExponentEnabled = p.exponent;
    // The current and permanent exponent settings always take the same value here.
    gPrefs.gbIsPermExponentEnabled = p.exponent;
    WriteModelBool("gbIsExponentEnabled-", p.exponent);
    WriteModelBool("gbIsPermExponentEnabled-", p.exponent);
    // Each row pairs a member pointer into PrefState with its value and key stem, so the loop
    // below sets and saves every flag in row order.
    const struct {
        bool PrefState::*setting;
        bool value;
        const char* stem;
    } flags[] = {
        {&PrefState::gbIsLinearMetricFloat, p.metricFloat, "gbIsLinearMetricFloat-"},
        {&PrefState::gbIsDegreeFloat, p.degreeFloat, "gbIsDegreeFloat-"},
        {&PrefState::gbIsRafterAlignmentDifferent, p.rafterAlignmentDifferent, "gbIsRafterAlignmentDifferent-"},
        {&PrefState::gbIsRafterAscending, p.rafterAscending, "gbIsRafterAscending-"},
        {&PrefState::gbIsRakeAscending, p.rakeAscending, "gbIsRakeAscending-"},
        {&PrefState::gbIsArchStudInside, p.archStudInside, "gbIsArchStudInside-"},
        {&PrefState::gbFixedFraction, p.fixedFraction, "gbFixedFraction-"},
    };
    for (const auto& f : flags) {
        gPrefs.*f.setting = f.value;
        WriteModelBool(f.stem, f.value);
    }
}

}  // namespace jl
