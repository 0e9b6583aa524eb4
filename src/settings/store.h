// The settings store as the engine sees it: text values under the
// application name, section "Settings" and a key; per-model keys end in the
// model code; stored values keep value, unit, dimension and decimals.
#pragma once

#include <optional>
#include <string>

#include "numbers/dim_value.h"

namespace jl {

std::optional<std::string> ReadSetting(const std::string& key);
void WriteSetting(const std::string& key, const std::string& value);
void WriteBoolSetting(const std::string& key, bool value);
void WriteIntSetting(const std::string& key, int value);
// Real numbers are stored with "." as the decimal separator whatever the locale.
void WriteRealSetting(const std::string& key, double value);
std::string FormatStoredReal(double value);
std::optional<double> ParseStoredReal(const std::string& text);

// The key stem followed by the current model code.
std::string ModelKey(const std::string& stem);
// Per-model writes; nothing while no model code is set.
void WriteModelBool(const std::string& stem, bool value);
void WriteModelInt(const std::string& stem, int value);

// Saves a register as the stored value `name` of the current model; nothing
// without a model code.
void SaveStoredValue(const std::string& name, int r);
void WriteStoredValue(const std::string& name, const DimValue& value);

// Why the calculator's Store would refuse `v` as the stored value `name`, the
// one rule for every way of storing it: lengths, areas and the weight per
// volume must be above zero, the floor height also at most 15 feet, the spring
// angle not negative. kNone for names without a rule.
enum class StoredRefusal { kNone, kNotAboveZero, kAboveFloorLimit, kNegative };
StoredRefusal RefusedStoredValue(const std::string& name, const DimValue& v);

// Preferences back to their defaults; with save they are written as well.
void RestoreDefaultPrefs(bool save);
// Clears the working registers of the trade functions and puts the pitch
// back from its kept copy; level 2 also restores and saves the stored values.
void RestoreStoredDefaults(int level);

// The preferences and stored values of the current model from the store.
void LoadModelSettings();
// Writes every per-model key of `model` with its default.
void WriteModelDefaults(const std::string& model);

}  // namespace jl
