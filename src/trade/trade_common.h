// Helpers shared by the trade functions: the registers they work on, the
// entry histories of the solvers, angles, and the stepping of a sequence of
// rafters or studs.
#pragma once

#include <cstdint>
#include <string>

#include "machine/registers.h"
#include "machine/state.h"
#include "numbers/angles.h"

namespace jl {

// Register r receives X as an entered value and becomes the newest entry.
void RecordEntry(EntryHistory& history, int r);
void EmptyHistory(EntryHistory& history);

// The press classified by StoreOrRecall.
bool PressWasEntered();
bool PressWasRecall();
// An entered value that is an area, a volume or a special unit is refused
// (an angle passes when `angles`): the register gets its old value back and
// "DIM " is raised.
void CheckEnteredDimension(int r, bool angles);

// X as `ratio` x 12 inches: a pitch in inches of rise per foot of run.
void SetXInchesPerFoot(double ratio);

// The value of X is zero, or X carries no unit.
bool IsZero(const DimValue& v);

// Multiplications within one key. The result-unit request asks for the
// default unit of the result's dimension unless every product joined
// values of one unit family.
struct ProductUnits {
    bool requested = false;
    bool sameFamily = true;
};
// X = X x Y, noting the request of this step.
void MultiplyNoting(ProductUnits& units);
// The request of all the steps, for the end of the key.
void RequestProductUnit(const ProductUnits& units);

// Moves the running length (register 14) by `increment` up or down; a
// descending length below 0.0001 becomes 0. True when the sequence has
// reached its end: ascending at `limit`, descending at 0, or at once when
// the increment is 0 (the sequence would never end).
bool NextInSequence(const DimValue& increment, bool ascending, const DimValue& limit);

// The clear of the calculation state: the triangle and arc histories are
// emptied, the room unit forgotten, and a pitch the user entered is put
// back as an entry.
void ClearTradeState();
// The full reset: no pitch, no height, both pitch formats back to degrees,
// the first drywall sheet size.
void ResetTradeState();

// The input of a materials function at its first press into register r: the
// value keyed (true), else the value shown (false).
bool TakeInput(int r);
// The shown value counts as a freshly entered value for the next key.
void ShowAsFreshEntry(const std::string& word);

}  // namespace jl
