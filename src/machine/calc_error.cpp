/*
 * Internal faults record their place before throwing, and any non-finite value raises overflow.
 */
#include "machine/calc_error.h"

#include <cmath>

#include "machine/state.h"

namespace jl {

void RaiseInternalError(const std::string& place) {
    gKey.gsFaultPlace = place;
    throw CalcError{kMsgInternal};
}

void CheckFinite(double v) {
    if (!std::isfinite(v)) RaiseCalcError(kMsgOverflow);
}

}  // namespace jl
