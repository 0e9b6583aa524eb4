#include "windows/calculator/key_map.h"

#include <array>

#include "windows/calculator/layout.h"

namespace jl {

namespace {

// The default map; the key-map form's entry for backspace says "b", but the
// map always takes "k" for it.
constexpr std::array<char, kPadKeyCount> kKeyMap = {
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',   // digits
    '-', '+', '/', '*', '=', '.',                       // operators and point
    'c', '?', '?', '?',                                 // Conv, Store, Rcl, M+
    'p', 'r', 'u', 'd', 'v', 't', 's', 'a', 'e', 'j',   // Pitch .. Jack
    'm', 'l', 'w', 'h', '%', 'y', 'f', 'i', '\\', 'k',  // Meter .. backspace
    '?', 'o',                                           // Off, On/C
};

constexpr int kEnter = 13;
constexpr int kBackspaceChar = 8;

}  // namespace

char KeyMapChar(KeyIndex key) {
    if (key < 0 || key >= kPadKeyCount) return '?';
    return kKeyMap[static_cast<size_t>(key)];
}

std::vector<KeyIndex> KeysForTypedChar(int code, bool trigModel) {
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (code == kEnter) code = '=';
    if (code == 'k') return {};
    if (code == kBackspaceChar) code = 'k';
    std::vector<KeyIndex> keys;
    if (code == '?') return keys;
    for (KeyIndex i = 0; i < kPadKeyCount; ++i) {
        if (kKeyMap[static_cast<size_t>(i)] != code) continue;
        if (trigModel && (i == kLength || i == kWidth || i == kHeight)) continue;
        keys.push_back(i);
    }
    return keys;
}

}  // namespace jl
