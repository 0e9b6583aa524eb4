#include "trade/trigonometry.h"

#include "machine/state.h"
#include "numbers/chain.h"
#include "numbers/angles.h"

namespace jl {

void KeyTrig(KeyIndex key) {
    int16_t op = static_cast<int16_t>(kTrigSin + (key - kSin));
    if (ModifierPending(kModConv)) op = static_cast<int16_t>(op + 3);
    // A one-operand function in the chain: 2 x 30 Sin = gives 1.
    UnaryKey(op);
}

}  // namespace jl
