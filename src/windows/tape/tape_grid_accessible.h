// What a screen reader learns of the tape's grid: a table of four columns
// whose cells read their text, with the selection and the current cell.
#pragma once

namespace jl {

// Makes the tape grids known to the accessibility layer. Called by each
// grid; installs once.
void InstallTapeGridAccessibility();

}  // namespace jl
