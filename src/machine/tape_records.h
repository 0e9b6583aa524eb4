// The paper tape's records: its rows, the rows asked for by a key and
// waiting to be written, and the tape's number settings. The tape layer
// writes and normalises the rows; every layer may ask for one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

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

enum TapeColumn : int { kTapeValue = 0, kTapeUnit = 1, kTapeLabel = 2, kTapePrefix = 3 };

// One tape row: value, unit, label and prefix, Latin-1 text.
using TapeCells = std::array<std::string, 4>;

struct TapeEntry {
    TapeCells cells;
    bool loaded = false;   // read from a tape file: every cell aligned right
};

// Tape decimal places of Float: numbers are written as displayed.
constexpr int16_t kTapeFloat = 5;

// A row asked for by a key: its cells as given, or (fromDisplay) the value
// and unit words the display shows when it is written.
struct RequestedRow {
    TapeKind kind;
    std::string value;
    std::string unit;
    std::string label;
    std::string prefix;
    bool fromDisplay = false;
};

// A row that takes the display as it reads once the key has ended.
struct RowAfterKey {
    TapeKind kind;
    std::string label;
    std::string prefix;
};

constexpr std::size_t kNoTapeRow = static_cast<std::size_t>(-1);

struct TapeState {
    std::deque<TapeEntry> rows{TapeEntry{}};   // rows never move as the tape grows
    int16_t places = kTapeFloat;     // 0 to 4, or Float
    bool trailingZeros = false;
    std::vector<RequestedRow> requested;      // asked for during the key, not yet written
    std::vector<RowAfterKey> afterKey;        // written after the key's refresh
    std::size_t equalsRow = kNoTapeRow;       // the row the last equals wrote, until its fix-up
};

// Asks for a row with these cells; the tape writes it before any later row.
void RequestTapeRow(TapeKind kind, const std::string& value, const std::string& unit, const std::string& label,
                    const std::string& prefix);
// Asks for a row of the display as it reads now (before the key's refresh):
// its reading and its unit words.
void RequestDisplayRow(TapeKind kind, const std::string& label, const std::string& prefix);
// A row whose value is the display as it reads once the key has ended; the
// key cycle writes it after its refresh, or drops it when the key failed.
// Its unit cell takes the unit words then, except for a square root.
void TapeRowAfterKey(TapeKind kind, const std::string& label, const std::string& prefix);


}  // namespace jl
