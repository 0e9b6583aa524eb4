// The 46 key indexes of the calculator, the only input of the engine.
#pragma once

#include <cstdint>

namespace jl {

using KeyIndex = int16_t;

constexpr int kKeyCount = 46;
constexpr KeyIndex kNoKey = 32767;         // empty value of the last-key records
constexpr KeyIndex kNeverRepeat = 32766;   // a last key that never counts as a repeat
constexpr KeyIndex kIgnoredKey = 32765;    // handlers ignore it

enum Key : KeyIndex {
    kDigit0 = 0, kDigit1, kDigit2, kDigit3, kDigit4, kDigit5, kDigit6, kDigit7, kDigit8, kDigit9,
    kMinus = 10, kPlus = 11, kDivide = 12, kMultiply = 13, kEquals = 14, kPoint = 15,
    kConv = 16, kStore = 17, kRcl = 18, kMemoryPlus = 19,
    kPitch = 20, kRise = 21, kRun = 22, kDiag = 23, kHipValley = 24, kMiter = 25, kStair = 26,
    kArc = 27, kCirc = 28, kJack = 29, kMeterKey = 30, kLength = 31, kWidth = 32, kHeight = 33,
    kPercent = 34, kYardsKey = 35, kFeetKey = 36, kInchKey = 37, kFractionBar = 38, kBackspace = 39,
    kOff = 40, kOnClear = 41, kSin = 42, kCos = 43, kTan = 44, kDoubleZero = 45,
};

// Bits of the modifier word.
enum Modifier : int16_t {
    kModConv = 1,
    kModRcl = 2,
    kModFresh = 4,
    kModStore = 8,
    kModResultUnit = 64,
    kModSameFamily = 128,
};

inline bool IsPrefixKey(KeyIndex key) { return key == kConv || key == kStore || key == kRcl; }

}  // namespace jl
