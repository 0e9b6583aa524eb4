// Number entry: digits, point, fraction bar, exponent, backspace and the
// unit keys while a number is being keyed in.
#pragma once

#include <cstdint>
#include <string>

namespace jl {

void KeyNumber(int digit);
void PointKey();
void FractionBarKey();
void ExponentKey();
void BackspaceKey();
// Applies a unit key to the number being keyed; false when the key acts on
// the finished value instead.
bool EntryUnit(int16_t unit);
std::string EchoEntry();
void EntryToValue();
void StartEntry();
// Empties the entry record and ends the entry.
void ResetEntry();
// The entry has reached its inch part (for the INCH annunciator).
bool EntryAtInchPart();
// Toggles the sign of the entry, or of its exponent while one is keyed.
void ToggleEntrySign();

// The clear of the entry (On/C once, and Backspace on the last digit): the
// number being keyed is dropped, the entry-time preferences go back to their
// permanent values, and a finished result is let go.
void ClearEntry();

}  // namespace jl
