#include "cli/key_tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace jl {

namespace {

const std::map<std::string, KeyIndex>& KeyNames() {
    static const std::map<std::string, KeyIndex> names = {
        {"+", kPlus},        {"-", kMinus},       {"*", kMultiply},     {"x", kMultiply},   {"/", kDivide},
        {"=", kEquals},      {"%", kPercent},     {".", kPoint},        {"\\", kFractionBar}, {"frac", kFractionBar},
        {"conv", kConv},     {"store", kStore},   {"rcl", kRcl},        {"m+", kMemoryPlus}, {"pitch", kPitch},
        {"rise", kRise},     {"run", kRun},       {"diag", kDiag},      {"hip/v", kHipValley}, {"miter", kMiter},
        {"stair", kStair},   {"arc", kArc},       {"circ", kCirc},      {"jack", kJack},    {"meter", kMeterKey},
        {"length", kLength}, {"width", kWidth},   {"height", kHeight},  {"yds", kYardsKey},    {"feet", kFeetKey},
        {"inch", kInchKey},     {"bksp", kBackspace}, {"<==", kBackspace}, {"off", kOff},      {"on/c", kOnClear},
        {"sin", kSin},       {"cos", kCos},       {"tan", kTan},
    };
    return names;
}

bool IsNumberToken(const std::string& token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
}

}  // namespace

std::optional<std::vector<KeyIndex>> KeysForToken(const std::string& token) {
    if (IsNumberToken(token)) {
        std::vector<KeyIndex> keys;
        for (char c : token) keys.push_back(c == '.' ? static_cast<KeyIndex>(kPoint) : static_cast<KeyIndex>(c - '0'));
        return keys;
    }
    if (token.size() > 1 && token[0] == '#') {
        int index = -1;
        const char* first = token.data() + 1;
        const char* last = token.data() + token.size();
        auto [end, ec] = std::from_chars(first, last, index);
        if (ec != std::errc() || end != last || index < 0 || index >= kKeyCount) return std::nullopt;
        return std::vector<KeyIndex>{static_cast<KeyIndex>(index)};
    }
    std::string lower = token;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& names = KeyNames();
    auto it = names.find(lower);
    if (it == names.end()) return std::nullopt;
    return std::vector<KeyIndex>{it->second};
}

}  // namespace jl
