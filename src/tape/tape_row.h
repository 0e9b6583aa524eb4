// Rows of the paper tape. Every row the engine writes goes through TapeRow.
#pragma once

#include <string>

namespace jl {

// Adds one row of the given kind (no row while a paste replays keys).
void TapeRow(int kind, const std::string& value, const std::string& unit, const std::string& label,
             const std::string& prefix);

// A row whose value is the display as it reads once the key has ended; the
// key cycle writes it after its refresh, or drops it when the key failed.
void TapeRowAfterKey(int kind, const std::string& unit, const std::string& label, const std::string& prefix);
void WriteRowsAfterKey();
void DropRowsAfterKey();

}  // namespace jl
