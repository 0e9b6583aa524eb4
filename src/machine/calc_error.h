// Failures of a key: every handler reports one by raising a message code,
// which abandons the rest of the key; the dispatcher catches it.
#pragma once

#include <cstdint>
#include <string>

namespace jl {

// Message codes with a name of their own.
enum Message : int16_t {
    kMsgOverflow = 1,        // "MATH": a result that is not finite
    kMsgMath = 2,            // "MATH": division by zero, root of a negative
    kMsgDimension = 3,       // "DIM ": dimensions or units that do not combine
    kMsgForm = 4,            // "DIM ": an entry or operand of the wrong form
    kMsgPercent = 5,         // "DIM ": a percentage that is not plain
    kMsgTrig = 6,            // "TRIG"
    kMsgEntry = 8,           // "ENT "
    kMsgNone = 128,          // "  nonE "
    kMsgModelVersion = 139,
    kMsgModel = 140,
    kMsgUnimplemented = 254,
    kMsgRuntime = 255,
    kMsgInternal = 32766,
};

// Codes 1 to 127 are errors: "Error" with the error word, and a tape row.
inline bool IsErrorMessage(int code) { return code >= 1 && code <= 127; }

struct CalcError {
    int16_t code;
};

// Stores nothing itself: the dispatcher records the code when it catches it.
[[noreturn]] inline void RaiseCalcError(int16_t code) { throw CalcError{code}; }

// An internal fault with a place name (message 32766).
[[noreturn]] void RaiseInternalError(const std::string& place);

// Raises error 1 when v is not a finite number.
void CheckFinite(double v);

}  // namespace jl
