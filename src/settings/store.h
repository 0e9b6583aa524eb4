// What the stored settings mean: the preferences and stored values of a
// model read back with their defaults and ranges, the defaults written for a
// new model, and the refusal rule of a stored value. Reaching the store
// itself is machine/settings_access.h.
#pragma once

#include <optional>
#include <string>

#include "machine/dim_value.h"
#include "machine/settings_access.h"

namespace jl {

// Why the calculator's Store would refuse `v` as the stored value `name`, the
// one rule for every way of storing it: lengths, areas and the weight per
// volume must be above zero, the floor height also at most 15 feet, the spring
// angle not negative. kNone for names without a rule.
enum class StoredRefusal { kNone, kNotAboveZero, kAboveFloorLimit, kNegative };
StoredRefusal RefusedStoredValue(const std::string& name, const DimValue& v);

// Preferences back to their defaults; with save they are written as well.
void RestoreDefaultPrefs(bool save);
// Clears the working registers of the trade functions; level 2 also restores
// and saves the stored values. (The trade functions' own state is the engine
// reset's to clear.)
void RestoreStoredDefaults(int level);

// The preferences and stored values of the current model from the store.
void LoadModelSettings();
// Writes every per-model key of `model` with its default.
void WriteModelDefaults(const std::string& model);

}  // namespace jl
