// The first step of every trade key and stored-value key: store an entered
// value into the key's register, or recall the register.
#pragma once

#include <cstdint>

namespace jl {

enum PressKind : int16_t {
    kPressRecall = 256,
    kPressEntered = 512,
    kPressPlain = 1024,
    kPressPercent = 2048,
    kPressEnteredFromPercent = kPressEntered | kPressPercent,   // 2560
};

// Classifies the press into giPressKind, stores or recalls register r, and
// leaves the register's previous value in register 1 for a failing check.
void StoreOrRecall(int r);

}  // namespace jl
