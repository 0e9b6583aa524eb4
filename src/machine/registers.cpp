/*
 * Elementary register operations on gRegs, including a save stack in registers 48 to 54 whose top
 * is saveDepth. Clearing the memory total or count writes it to the settings store.
 */
#include "machine/registers.h"


#include "machine/calc_error.h"
#include "machine/settings_access.h"

namespace jl {

void CopyRegister(int from, int to) { Reg(to) = Reg(from); }

void ClearRegister(int r) {
    Reg(r) = DimValue{};
    if (r == kMemoryTotal) SaveStoredValue("eMem1", kMemoryTotal);
    if (r == kMemoryCount) SaveStoredValue("eMemoryCount", kMemoryCount);
}

void PushRegister(int r) {
    // A push past seven entries, or a pop from an empty stack, raises an internal error before any
    // register or the depth changes.
    if (gRegs.saveDepth >= kSaveStackLimit) RaiseInternalError("PushRegister");
    Reg(kSaveStackBase + gRegs.saveDepth) = Reg(r);
    ++gRegs.saveDepth;
}

void PopRegister(int r) {
    if (gRegs.saveDepth <= 0) RaiseInternalError("PopRegister");
    --gRegs.saveDepth;
    Reg(r) = Reg(kSaveStackBase + gRegs.saveDepth);
}

void SetYToOne() { Y() = DimValue{1.0, 0, 0, 0, -1, false}; }

}  // namespace jl
