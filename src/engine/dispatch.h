// The key-press cycle: every key index runs through here.
#pragma once

#include <cstdint>

#include "engine/keys.h"

namespace jl {

// A key from the pictured keypad or a hot key: the whole cycle, then the
// key's outline flashes (yellow for Conv and the key after it).
void CalcKeyPressFromPad(KeyIndex key);
// The key-press routine: tape rows around the dispatch; no flash.
void CalcKeyPress(KeyIndex key);
void KeyDispatch(KeyIndex key);

// Recomposes the display; a failure while composing shows as its message.
void RefreshShowingFailure();
// The On/C operation run directly, without the key cycle (a paste starts so),
// and the display recomposed.
void KeyOnClearOutsideCycle();

// First and second function handlers of the two shipped models.
void KeyPlain(KeyIndex key);
void KeyShifted(KeyIndex key);

// Starts or continues a run of presses begun after the prefix `bit`.
void MarkPrefixRun(int16_t bit);

}  // namespace jl
