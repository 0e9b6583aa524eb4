// The settings store as the engine sees it: text values under the
// application name, section "Settings" and a key; per-model keys end in the
// model code; stored values keep value, unit, dimension and decimals.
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
