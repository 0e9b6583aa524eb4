/*
 * Holds the engine's global state. FreshEngineState resets every part, the tape included, and
 * keeps only the platform's address, so that platform must outlive the engine's use of it.
 */
#include "engine/state.h"

#include "tape/tape.h"

namespace jl {

KeyCycleState gKey;
MachineState gMachine;
PanelState gPanel;
EntryState gEntry;
RegisterState gRegs;
ChainState gChain;
PrefState gPrefs;
ReviewState gReview;
TradeState gTrade;
Platform* gPlatform = nullptr;

void FreshEngineState(Platform& platform) {
    gKey = KeyCycleState{};
    gMachine = MachineState{};
    gPanel = PanelState{};
    gEntry = EntryState{};
    gRegs = RegisterState{};
    gChain = ChainState{};
    gPrefs = PrefState{};
    gReview = ReviewState{};
    gTrade = TradeState{};
    gTape = TapeState{};
    gPlatform = &platform;
}

}  // namespace jl
