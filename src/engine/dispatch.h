// The key-press cycle: every key index runs through here.
#pragma once

#include <cstdint>
#include <functional>

#include "machine/keys.h"

namespace jl {

// The engine's entry points take one key at a time. A key that arrives while
// another key is still in its cycle (a platform wait during a message pause
// keeps the interface responsive, so the window may call in again) is held:
// the pause ends early, the waiting key finishes, and then the held keys run
// in the order they came.

// A key from the pictured keypad or a hot key: the whole cycle, then the
// key's outline flashes (yellow for Conv and the key after it).
void CalcKeyPressFromPad(KeyIndex key);
// The key-press routine: tape rows around the dispatch; no flash.
void CalcKeyPress(KeyIndex key);
// Runs `work` (a whole key cycle or a whole paste) at once, or holds it until
// the key in its cycle has finished.
void RunWhenIdle(std::function<void()> work);
// True while input is held for the key in its cycle: a platform wait returns
// early once this is true.
bool InputHeld();
// The key-press routine inside a cycle already running (the paste's own keys).
void CalcKeyPressInCycle(KeyIndex key);
void KeyDispatch(KeyIndex key);

// Recomposes the display; a failure while composing shows as its message.
void RefreshShowingFailure();
// The On/C operation run directly, without the key cycle (a paste starts so),
// and the display recomposed.
void KeyOnClearOutsideCycle();

// First and second function handlers of the two shipped models.
void KeyPlain(KeyIndex key);
void KeyShifted(KeyIndex key);

}  // namespace jl
