#include "trade/trigonometry.h"

#include "engine/calc_error.h"
#include "engine/state.h"
#include "numbers/chain.h"
#include "numbers/registers.h"
#include "numbers/units.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

enum TrigOp : int16_t { kOpSin = 18, kOpCos = 19, kOpTan = 20, kOpArcSin = 21, kOpArcCos = 22, kOpArcTan = 23 };

}  // namespace

void TrigOperation(int16_t op) {
    const DimValue& x = X();
    if (DimensionClass(x) != 0) RaiseCalcError(kMsgTrig);
    const double v = x.dValue;
    switch (op) {
        case kOpSin: SetXPlain(SinDegrees(v)); return;
        case kOpCos: SetXPlain(CosDegrees(v)); return;
        case kOpTan: SetXPlain(TanDegrees(v)); return;
        case kOpArcSin: SetXDegrees(ArcSinDegrees(v)); return;
        case kOpArcCos: SetXDegrees(ArcCosDegrees(v)); return;
        case kOpArcTan: SetXDegrees(ArcTanDegrees(v)); return;
        default: RaiseInternalError("TrigOperation");
    }
}

void KeyTrig(KeyIndex key) {
    int16_t op = static_cast<int16_t>(kOpSin + (key - kSin));
    if (ModifierPending(kModConv)) op = static_cast<int16_t>(op + 3);
    // A one-operand function in the chain: 2 x 30 Sin = gives 1.
    UnaryKey(op);
}

}  // namespace jl
