// The accumulating memory with its count, and the memories M1 to M3.
#pragma once

namespace jl {

void MemoryPlusKey();
void RecallKey();
void StoreKey();
// Store or Rcl followed by 1, 2 or 3.
void MemoryDigit(int n);
// Memory total and count to zero, both saved.
void ClearMemory();

}  // namespace jl
