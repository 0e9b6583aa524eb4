// The paper tape: its rows, the newest of which is the current row, and the
// tape's number settings. Row 0 is always there; every row below it was added
// by GrowTape. Each change is told to the platform, so a window's grid can
// mirror the rows without keeping a copy of its own.
#pragma once

#include <cstddef>
#include <string>

#include "machine/state.h"

namespace jl {

// giTapeRows: the rows added since the tape was last cleared.
inline std::size_t TapeRows() { return gTape.rows.size() - 1; }
// The newest row (row 0 on an empty tape).
inline std::size_t CurrentTapeRow() { return gTape.rows.size() - 1; }
inline const std::string& TapeCell(std::size_t row, int column) {
    return gTape.rows[row].cells[static_cast<std::size_t>(column)];
}
// Value and label cells are aligned right, unit and prefix left; every cell
// of a loaded row right.
bool TapeCellRightAligned(std::size_t row, int column);

// Adds a blank row at the end; it becomes the current row.
void GrowTape();
// Sets one cell; the platform hears of it when the text changes.
void SetTapeCell(std::size_t row, int column, const std::string& text);
// Back to a blank row 0 alone.
void ClearTape();

// The tape number settings of the current model from the settings store
// ("TapeDecimalPlaces-" and "TapeTrailingZero-" with the model code).
void LoadTapeSettings();
// The tape preferences: decimal places 0 to 4 or Float, trailing zeros.
void SetTapeNumberSettings(int places, bool trailingZeros);

}  // namespace jl
