#include "machine/settings_access.h"

#include <charconv>
#include <cmath>

#include "machine/platform.h"
#include "machine/registers.h"
#include "machine/state.h"

namespace jl {

namespace {

// An entry holds at most eight digits, so no more than eight after the point.
constexpr long kMostTypedDecimals = 8;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

std::optional<std::string> ReadSetting(const std::string& key) {
    if (!gPlatform) return std::nullopt;
    return gPlatform->ReadSetting(gMachine.gsAppName, kSettingsSection, key);
}

void WriteSetting(const std::string& key, const std::string& value) {
    if (gPlatform) gPlatform->WriteSetting(gMachine.gsAppName, kSettingsSection, key, value);
}

std::optional<bool> ParseTrueFalse(const std::string& text) {
    const std::string word = Trimmed(text);
    if (SameIgnoringCase(word, "True")) return true;
    if (SameIgnoringCase(word, "False")) return false;
    return std::nullopt;
}

std::optional<bool> ReadBoolSetting(const std::string& key) {
    auto text = ReadSetting(key);
    if (!text) return std::nullopt;
    return ParseTrueFalse(*text);
}

void WriteBoolSetting(const std::string& key, bool value) { WriteSetting(key, value ? "True" : "False"); }

std::optional<long> ReadWholeSetting(const std::string& key) {
    auto text = ReadSetting(key);
    if (!text) return std::nullopt;
    long value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

void WriteIntSetting(const std::string& key, int value) { WriteSetting(key, std::to_string(value)); }

void WriteRealSetting(const std::string& key, double value) { WriteSetting(key, FormatStoredReal(value)); }

std::string FormatStoredReal(double value) {
    if (value == 0.0) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::optional<double> ParseStoredReal(const std::string& text) {
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ModelKey(const std::string& stem) { return stem + gMachine.gsCalc; }

void WriteModelBool(const std::string& stem, bool value) {
    if (!gMachine.gsCalc.empty()) WriteBoolSetting(ModelKey(stem), value);
}

void WriteModelInt(const std::string& stem, int value) {
    if (!gMachine.gsCalc.empty()) WriteIntSetting(ModelKey(stem), value);
}

void SaveStoredValue(const std::string& name, int r) { WriteStoredValue(name, Reg(r)); }

void WriteStoredValue(const std::string& name, const DimValue& v) {
    if (gMachine.gsCalc.empty()) return;
    WriteRealSetting(ModelKey(name + "-"), v.dValue);
    WriteIntSetting(ModelKey(name + " unit-"), v.iUnit);
    WriteIntSetting(ModelKey(name + " dim-"), v.iDim);
    // The digits typed after the point, as the entry counted them; anything
    // else in the store is not copied along.
    const auto decimals = ReadWholeSetting("temp dec");
    const bool counted = decimals && *decimals >= 0 && *decimals <= kMostTypedDecimals;
    WriteSetting(ModelKey(name + " dec-"), counted ? std::to_string(*decimals) : std::string());
}

}  // namespace jl
