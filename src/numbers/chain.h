// Chained operations: the chain registers, finishing an entry and
// committing a result.
#pragma once

#include <cstdint>

namespace jl {

// Registers 59 to 79 cleared, chain index -1, no open groups.
void ClearChain();
// Stores X as the current chain entry with operator 5 (a finished result).
void CommitResult();
// Completes a number being keyed and sets the current entry's operator.
void FinishEntry(int16_t op);
// Loads the plain number pi with the left word "PI  ".
void EnterPi();
// The operator pending on the current chain entry, or -1.
int16_t CurrentOperator();

}  // namespace jl
