// Rows of the paper tape. Every row the engine writes goes through TapeRow,
// which normalises its texts as the calculator's paper tape reads.
#pragma once

#include <string>

#include "machine/tape_records.h"

namespace jl {

// Adds one row (or none) of the given kind. No row while a paste replays
// keys, none for the diagnostic displays, none that would only repeat a blank
// row, none for an error word given as its label.
void TapeRow(TapeKind kind, const std::string& value, const std::string& unit, const std::string& label,
             const std::string& prefix);

// The display as the tape writes a number: the main field with its sign
// directly in front, then a blank and the fraction, or "^ " and the exponent
// (1.5^ -12), or the extra digits of a long number or of cents.
std::string TapeReading();
// The annunciator words with the unit word of the left field (ACRE, KG, BDFT,
// LBS, MET) in front.
std::string TapeUnitWords();
// Row 0 takes the display reading and the unit words (the operand of a
// pending operation when the tape has no rows yet).
void FillTapeRowZero();
// After equals, when the result is in the preferred unit of its dimension:
// the equals row's value and unit written again from the display.
void EqualsFixUp();
// The left field as shown, trimmed.
std::string TapeLeftWord();
// The left field shows a diagnostic display (BLD, 8888, the model).
bool ShowsDiagnostic();
// The label cell's left-word codes written in full ("LNT_" is "LNTH").
std::string ExpandLeftWordCodes(std::string text, bool unitCell);

// The rows asked for by the layers below the tape (RequestTapeRow), written
// in the order they were asked for; every TapeRow writes them first, and the
// key cycle once the key's handler has run.
void WriteRequestedRows();
// The rows asked for by TapeRowAfterKey, written after the key's refresh, or
// dropped when the key failed.
void WriteRowsAfterKey();
void DropRowsAfterKey();

}  // namespace jl
