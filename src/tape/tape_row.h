// Rows of the paper tape. Every row the engine writes goes through TapeRow,
// which normalises its texts as the calculator's paper tape reads.
#pragma once

#include <string>

namespace jl {

// What a row records; steers the normalisation of its cells.
enum TapeKind : int {
    kTapeRecall = 0,         // memory recalled by Rcl Rcl or MR/C
    kTapePercent = 1,        // the percentage of a percent step
    kTapeUnitResult = 2,     // a unit key applied to a result
    kTapeConversion = 3,     // the converted value
    kTapeSquareRoot = 5,
    kTapeOperand = 6,        // an operator key while an operand is pending
    kTapeOperator = 7,       // an operator key
    kTapeMemory = 8,         // M+ or M- on a chain operand
    kTapeFunction = 9,       // a function key's result
    kTapeSign = 10,          // change of sign; the result of % or x squared
    kTapeEquals = 12,
    kTapeStep = 13,          // board feet; a multiplication step
    kTapeError = 14,
    kTapeCost = 15,
    kTapeLabelOnly = 16,
    kTapeSeparator = 17,     // the first On/C
    kTapeAllClear = 18,
    kTapeTrig = 20,          // a trig key's operand
    kTapeUnary = 21,         // the operand of x squared, square root, 1/x or %
};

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

// A row whose value is the display as it reads once the key has ended; the
// key cycle writes it after its refresh, or drops it when the key failed.
// Its unit cell takes the unit words then, except for a square root.
void TapeRowAfterKey(TapeKind kind, const std::string& label, const std::string& prefix);
void WriteRowsAfterKey();
void DropRowsAfterKey();

}  // namespace jl
