/*
 * Turns one key-player token into the key presses it stands for. A token made only of digits and
 * points presses one key per character. "#N" presses key N when N is a whole number below the key
 * count. Any other token is lowercased and looked up in the name table, or in the trig table for
 * sin, cos and tan on the K394 model. An unknown token gives nullopt, never an empty list.
 */
#include "cli/key_tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace jl {

namespace {

// Looked up by lowercased text. Several names share a key: "*" and "x" press Multiply, "\\" and
// "frac" the fraction bar, and "bksp" and "<==" Backspace.
const std::map<std::string, KeyIndex>& KeyNames() {
    static const std::map<std::string, KeyIndex> names = {
        {"+", kPlus},        {"-", kMinus},       {"*", kMultiply},     {"x", kMultiply},   {"/", kDivide},
        {"=", kEquals},      {"%", kPercent},     {".", kPoint},        {"\\", kFractionBar}, {"frac", kFractionBar},
        {"conv", kConv},     {"store", kStore},   {"rcl", kRcl},        {"m+", kMemoryPlus}, {"pitch", kPitch},
        {"rise", kRise},     {"run", kRun},       {"diag", kDiag},      {"hip/v", kHipValley}, {"miter", kMiter},
        {"stair", kStair},   {"arc", kArc},       {"circ", kCirc},      {"jack", kJack},    {"meter", kMeterKey},
        {"length", kLength}, {"width", kWidth},   {"height", kHeight},  {"yds", kYardsKey},    {"feet", kFeetKey},
        {"inch", kInchKey},     {"bksp", kBackspace}, {"<==", kBackspace}, {"off", kOff},      {"on/c", kOnClear},
    };
    return names;
}

// The trig model's keys on the pad: where the standard model has Length,
// Width and Height.
const std::map<std::string, KeyIndex>& TrigKeyNames() {
    static const std::map<std::string, KeyIndex> names = {{"sin", kLength}, {"cos", kWidth}, {"tan", kHeight}};
    return names;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Points count as number characters, so "." alone or "1.2.3" is a number token, pressed one
// character at a time.
bool IsNumberToken(const std::string& token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
}

}  // namespace

bool IsTrigModelToken(const std::string& token) { return TrigKeyNames().count(Lower(token)) != 0; }

std::optional<std::vector<KeyIndex>> KeysForToken(const std::string& token, const std::string& model) {
    if (IsNumberToken(token)) {
        std::vector<KeyIndex> keys;
        // A digit character d presses key index d, so "4.5" presses keys 4, kPoint and 5.
        for (char c : token) keys.push_back(c == '.' ? static_cast<KeyIndex>(kPoint) : static_cast<KeyIndex>(c - '0'));
        return keys;
    }
    if (token.size() > 1 && token[0] == '#') {
        int index = -1;
        const char* first = token.data() + 1;
        const char* last = token.data() + token.size();
        auto [end, ec] = std::from_chars(first, last, index);
        // The whole rest of the token must parse, so "#3a" is rejected. "#-1" parses as -1 and
        // fails the lower bound; "#" alone never gets here because of the length test.
        if (ec != std::errc() || end != last || index < 0 || index >= kKeyCount) return std::nullopt;
        return std::vector<KeyIndex>{static_cast<KeyIndex>(index)};
    }
    const std::string lower = Lower(token);
    // On any model other than K394, sin, cos and tan are looked up in the standard table, which
    // does not list them, so they give nullopt.
    const auto& names = model == "K394" && IsTrigModelToken(lower) ? TrigKeyNames() : KeyNames();
    auto it = names.find(lower);
    if (it == names.end()) return std::nullopt;
    return std::vector<KeyIndex>{it->second};
}

}  // namespace jl
