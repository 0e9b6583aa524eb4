// The tape rows around a key press: the key's tape label, the rows written
// before the dispatch and those written after it.
#pragma once

#include <string>

#include "machine/keys.h"

namespace jl {

struct TapeKeyPress {
    enum class Path { kNone, kAfterPrefix, kLabelAfter, kLabelBefore };
    KeyIndex key = 0;
    std::string label;
    Path path = Path::kNone;
    bool conv = false;   // Conv was pending when the key came
};

// The label a key writes on the tape in the present state ("&" asks for a
// labelled row).
std::string KeyTapeLabel(KeyIndex key);
// Before the dispatch: chooses the label and writes the rows that belong
// before the key.
TapeKeyPress TapeBeforeKey(KeyIndex key);
// After the dispatch: the label row and the rows that follow the key.
void TapeAfterKey(const TapeKeyPress& press);

// Writes the row a key's label calls for.
void TapeKeyLabel(const std::string& label);
// Writes an operator into the label cell of the current row.
void TapeOperator(const std::string& op);
// The row of a memory recall by Rcl Rcl or MR/C from the keypad.
void MemoryRecallRow();

}  // namespace jl
