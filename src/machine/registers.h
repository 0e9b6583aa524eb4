// The register file: fixed roles and the elementary operations on registers.
#pragma once

#include "machine/state.h"

namespace jl {

// Every register with a fixed role. The trade functions name their uses of
// the two work registers 54 and 55 where they use them.
enum Register : int {
    kX = 0,
    kY = 1,
    kLastRight = 2,
    kLastLeft = 3,
    kWeightPerVolume = 4,     // stored weight per volume
    kKeptPitch = 5,           // a pitch the user entered, kept across clears
    kFootingArea = 6,         // stored footing area
    kPitchReg = 8,
    kRunReg = 9,              // run; chord for the arc solver
    kRiseReg = 10,            // rise; segment rise for the arc solver
    kDiagReg = 11,            // diagonal, the common rafter length
    kIrregularPitchReg = 12,  // ratio; 0 on a regular corner
    kRiserReg = 13,           // stored desired riser height
    kStepReg = 14,            // last plumb angle; running jack or stud length
    kIrregularRunReg = 15,
    kDiameterReg = 16,        // circle diameter; polygon diameter
    kMemoryTotal = 17,
    kMemory1 = 18,            // M1 to M3 are 18 to 20
    kOnCentreReg = 22,        // stored on-centre spacing
    kArcReg = 23,             // arc length or angle
    kBlockAreaReg = 25,       // stored block area
    kSpringReg = 26,          // stored spring angle
    kLengthReg = 27,
    kWidthReg = 28,
    kHeightReg = 29,
    kCornerReg = 30,          // miter corner angle
    kMemoryCount = 31,
    kRakeBaseReg = 32,
    kBlockLengthReg = 47,     // stored block length
    kTreadCountReg = 52,
    kTreadWidthReg = 53,
    kWorkReg54 = 54,          // riser count; jack spacing; result of a materials function
    kLastKeyed = 55,          // the number last keyed; riser height; base of a jack sequence
    kHeadroom = 56,           // stored headroom
    kTreadReg = 57,           // stored tread width
    kFloorReg = 58,           // stored floor height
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
