#include "engine/state.h"

namespace jl {

KeyCycleState gKey;
MachineState gMachine;
PanelState gPanel;
EntryState gEntry;
RegisterState gRegs;
ChainState gChain;
PrefState gPrefs;
ReviewState gReview;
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
    gPlatform = &platform;
}

}  // namespace jl
