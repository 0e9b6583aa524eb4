/*
 * Keeps the tape's rows and number settings in gTape. When a platform is set, it is told of each
 * added row, changed cell and clearing.
 */
#include "tape/tape.h"

#include "machine/state.h"
#include "machine/platform.h"
#include "settings/store.h"

namespace jl {

bool TapeCellRightAligned(std::size_t row, int column) {
    return gTape.rows[row].loaded || column == kTapeValue || column == kTapeLabel;
}

void GrowTape() {
    gTape.rows.emplace_back();
    // The platform is given the index of the new row, which is now the current row.
    if (gPlatform) gPlatform->TapeRowAdded(static_cast<long>(CurrentTapeRow()));
}

void SetTapeCell(std::size_t row, int column, const std::string& text) {
    std::string& cell = gTape.rows[row].cells[static_cast<std::size_t>(column)];
    // Unchanged text returns early, so rewriting a cell with the same text sends no notice.
    if (cell == text) return;
    cell = text;
    if (gPlatform) gPlatform->TapeCellChanged(static_cast<long>(row), column);
}

void ClearTape() {
    // The memory of a long tape goes with its rows.
    std::deque<TapeEntry>(1).swap(gTape.rows);
    if (gPlatform) gPlatform->TapeCleared();
}

void LoadTapeSettings() {
    int places = kTapeFloat;
    if (auto text = ReadSetting(ModelKey("TapeDecimalPlaces-"))) {
        // Only the indexes of the tape preferences count; anything else is Float.
        if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '5') places = (*text)[0] - '0';
    }
    // A missing trailing-zero setting reads as off.
    SetTapeNumberSettings(places, ReadBoolSetting(ModelKey("TapeTrailingZero-")).value_or(false));
}

void SetTapeNumberSettings(int places, bool trailingZeros) {
    // Places outside 0 to kTapeFloat minus one, such as -1, fall back to Float.
    gTape.places = static_cast<int16_t>(places >= 0 && places < kTapeFloat ? places : kTapeFloat);
    gTape.trailingZeros = trailingZeros;
}

}  // namespace jl
