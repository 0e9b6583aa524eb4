// Rows of the paper tape. Every row the engine writes goes through TapeRow.
#pragma once

#include <string>

namespace jl {

// Adds one row of the given kind (no row while a paste replays keys).
void TapeRow(int kind, const std::string& value, const std::string& unit, const std::string& label,
             const std::string& prefix);

}  // namespace jl
