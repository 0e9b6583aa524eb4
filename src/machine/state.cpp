/*
 * Holds the one instance of each state record and the platform pointer, resets them all together,
 * and queues tape rows that the tape layer writes later.
 */
#include "machine/state.h"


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
TapeState gTape;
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
    // Attached last; until this runs, gPlatform is null and settings reads return nothing.
    gPlatform = &platform;
}

// While the prefix bit is pending, the run's first press zeroes the repeat count. Once the bit is
// cleared, the run ends only when the repeat count is zero.
void MarkPrefixRun(int16_t bit) {
    if (ModifierPending(bit)) {
        if (!gKey.gbPrefixRun) gKey.giKeyRepeat = 0;
        gKey.gbPrefixRun = true;
    } else if (gKey.giKeyRepeat == 0) {
        gKey.gbPrefixRun = false;
    }
}

void RequestTapeRow(TapeKind kind, const std::string& value, const std::string& unit, const std::string& label,
                    const std::string& prefix) {
    gTape.requested.push_back({kind, value, unit, label, prefix, false});
}

void RequestDisplayRow(TapeKind kind, const std::string& label, const std::string& prefix) {
    // The value and unit are left empty, and the fromDisplay flag makes the tape take them from
    // the display when it writes the row.
    gTape.requested.push_back({kind, {}, {}, label, prefix, true});
}

void TapeRowAfterKey(TapeKind kind, const std::string& label, const std::string& prefix) {
    gTape.afterKey.push_back({kind, label, prefix});
}

}  // namespace jl
