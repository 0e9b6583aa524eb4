// The register file: fixed roles and the elementary operations on registers.
#pragma once

#include "engine/state.h"

namespace jl {

enum Register : int {
    kX = 0,
    kY = 1,
    kLastRight = 2,
    kLastLeft = 3,
    kWeightPerVolume = 4,
    kKeptPitch = 5,
    kFootingArea = 6,
    kPitchReg = 8,
    kMemoryTotal = 17,
    kMemory1 = 18,
    kMemoryCount = 31,
    kLastKeyed = 55,
    kHeadroom = 56,
    kChainBase = 60,
};

inline DimValue& Reg(int r) { return gRegs.gaRegister[static_cast<size_t>(r)]; }
inline DimValue& X() { return Reg(kX); }
inline DimValue& Y() { return Reg(kY); }

// The display register: register 60 + chain index (59 when nothing is pending).
inline int DisplayRegister() { return kChainBase + gChain.giChainIndex; }
inline DimValue& DisplayValue() { return Reg(DisplayRegister()); }

void CopyRegister(int from, int to);
inline void LoadX(int r) { CopyRegister(r, kX); }
inline void StoreX(int r) { CopyRegister(kX, r); }
// Clearing the memory total or count also writes it to the settings store.
void ClearRegister(int r);
void PushRegister(int r);
void PopRegister(int r);
void SetYToOne();

}  // namespace jl
