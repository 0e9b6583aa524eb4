#include "machine/settings_access.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// Real numbers go through the C library's "%.15g", the shortest of fixed and
// exponent notation with 15 significant digits, and back through strtod:
// every toolchain the calculator is built with has these, not all have the
// floating-point std::to_chars and std::from_chars. Both honour the C
// locale's decimal point, so it is swapped for "." on the way out and back on
// the way in.
std::string FormatStoredReal(double value) {
    if (value == 0.0) return "0";
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return "0";
    // Digits, sign and exponent letter pass; the locale's decimal point,
    // whatever its bytes, becomes one ".".
    std::string text;
    bool inPoint = false;
    for (int i = 0; i < length; ++i) {
        const char c = buffer[i];
        const bool plain = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e';
        if (plain) {
            text += c;
        } else if (!inPoint) {
            text += '.';
        }
        inPoint = !plain;
    }
    return text;
}

namespace {

// The stored form of a real number: an optional minus, digits with at most
// one point among or after them (at least one digit), and an optional
// exponent "e" or "E" with an optional sign and at least one digit. No
// blanks, no plus sign in front, no hexadecimal, no words.
bool StoredRealSyntax(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    const auto digits = [&] {
        const size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < n && text[i] == '-') ++i;
    size_t mantissaDigits = digits();
    if (i < n && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == n;
}

}  // namespace

std::optional<double> ParseStoredReal(const std::string& text) {
    if (!StoredRealSyntax(text)) return std::nullopt;
    std::string local = text;
    const char* point = std::localeconv()->decimal_point;
    if (point && point[0] != '\0' && std::string(point) != ".") {
        const auto at = local.find('.');
        if (at != std::string::npos) local.replace(at, 1, point);
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(local.c_str(), &end);
    if (end != local.c_str() + local.size() || !std::isfinite(value)) return std::nullopt;
    // Too small to hold: the text is not a value the store wrote.
    if (errno == ERANGE && value == 0.0) return std::nullopt;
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
