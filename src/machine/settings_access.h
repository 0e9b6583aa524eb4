// The settings store as the engine reaches it: text values under the
// application name, the section "Settings" and a key; per-model keys end in
// the model code; stored values keep value, unit, dimension and decimals.
// Everything here passes through the platform seam; what the values mean is
// the settings layer's.
#pragma once

#include <optional>
#include <string>

#include "machine/dim_value.h"
#include "machine/platform.h"

namespace jl {

std::optional<std::string> ReadSetting(const std::string& key);
void WriteSetting(const std::string& key, const std::string& value);

// The one reading of a True/False setting: "True" or "False", in any case and
// with blanks around it; anything else is no value.
std::optional<bool> ParseTrueFalse(const std::string& text);
std::optional<bool> ReadBoolSetting(const std::string& key);
void WriteBoolSetting(const std::string& key, bool value);
// A whole number written in decimal digits with an optional sign, nothing else.
std::optional<long> ReadWholeSetting(const std::string& key);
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

}  // namespace jl
