#include "engine/dispatch.h"

#include <exception>
#include <new>
#include <utility>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "engine/key_table.h"
#include "engine/power.h"
#include "engine/review.h"
#include "machine/state.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "machine/words.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "machine/platform.h"
#include "tape/tape_keys.h"
#include "tape/tape_row.h"

namespace jl {

namespace {

constexpr int16_t kPrefixBits = kModConv | kModRcl | kModStore;

// Platform failures reported as message 255 carry a number of their own.
constexpr int kOutOfMemoryNumber = 7;
constexpr int kInternalFailureNumber = 51;

void CountKey(KeyIndex key) {
    KeyCycleState& k = gKey;
    const KeyEntry& row = KeyRow(key);
    k.gbUnitKey = (ModifierPending(kModConv) || (key == k.giLastUnitKey && k.gbUnitKey)) ? row.IsSecondUnitKey : row.IsUnitKey;
    if (k.gbUnitKey) {
        k.gbUnitToggle = key == k.giLastUnitKey ? !k.gbUnitToggle : false;
        if (key == k.giLastUnitKey && (k.gbUnitAgain || gEntry.gbEntryActive)) {
            k.gbUnitAgain = true;
        } else {
            k.gbUnitAgain = false;
            if (!gEntry.gbEntryActive) gChain.giLastOperator = -1;
        }
        k.giLastUnitKey = key;
        return;
    }
    k.giLastUnitKey = kNoKey;
    k.gbUnitAgain = false;
    if (key == k.giLastKey) {
        if (k.giKeyRepeat < 32767) ++k.giKeyRepeat;
    } else {
        k.giKeyRepeat = 0;
        k.gbPrefixRun = false;
    }
    k.giLastKey = key;
    if (k.gbFirstKeyAfterReset) {
        k.gbFirstKeyAfterReset = false;
        k.gbEqualsFirst = key == kEquals;
    } else if (k.gbEqualsFirst && key != kMinus && key != kPlus) {
        k.gbEqualsFirst = false;
    }
}

// Steps 4 to 13 of the dispatch; a raised message ends them early.
void RunKey(KeyIndex key) {
    gRegs.saveDepth = 0;
    gKey.gbResultFlag = false;
    gKey.giPressKind = 0;
    const bool prefix = IsPrefixKey(key);
    if (prefix) {
        gKey.gbFirstKeyAfterReset = false;
        gKey.gbEqualsFirst = false;
    } else {
        gKey.giKeyPhase = 0;
        gPanel.gbTwoDecimals = false;
        gEntry.afterClear = gEntry.clearedSinceKey;
        gEntry.clearedSinceKey = false;
        CountKey(key);
        gPanel.gsLeftWord = "    ";
    }
    if (key != kConv && key != kStore && key != kMinus && key != kPlus && key != kOff) gPrefs.gbPrefMode = false;
    if (gKey.gbTapeReview && key != kMinus && key != kPlus && key != kOff) {
        gKey.giLastKey = kNoKey;
        ReviewLeave();
        return;
    }
    ClearAnnunciators();
    KeyIndex handled = key;
    if (gMachine.giModelFlags & 1) {
        if (key == kLength) handled = kSin;
        if (key == kWidth) handled = kCos;
        if (key == kHeight) handled = kTan;
    }
    if (ModifierPending(kModConv)) {
        KeyShifted(handled);
    } else {
        KeyPlain(handled);
    }
    if (gPanel.giDisplayMessage != 0) return;
    if (gKey.giLastKey != kNoKey) {
        gKey.giPrevKeyPhase = gKey.giKeyPhase;
        if (gKey.gbResultFlag) CommitResult();
        if (!prefix) ClearModifiers(kPrefixBits);
    }
    if (ModifierPending(kModResultUnit)) AdjustResultUnit();
}

void RecordFailure(int16_t code, int number = 0);

// Runs one step of a key; a failure becomes the pending message.
template <typename Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const CalcError& e) {
        RecordFailure(e.code);
    } catch (const std::bad_alloc&) {
        RecordFailure(kMsgRuntime, kOutOfMemoryNumber);
    } catch (const std::exception&) {
        RecordFailure(kMsgRuntime, kInternalFailureNumber);
    }
}

void RecordFailure(int16_t code, int number) {
    if (gPanel.giDisplayMessage != 0) return;
    gPanel.giDisplayMessage = code;
    if (code == kMsgRuntime) gKey.giRuntimeError = number;
}

// A message about to be shown ends what the key was doing: the entry, the
// chain and the pending prefixes go, an error writes its tape row and
// forgets the last key, and the work register is zeroed.
void TakeMessage() {
    const int code = gPanel.giDisplayMessage;
    ResetEntry();
    ClearChain();
    gChain.giLastOperator = -1;
    ClearModifiers(kModConv | kModStore | kModRcl | kModFresh);
    if (IsErrorMessage(code)) {
        TapeRow(kTapeError, std::string(ErrorLeftWord(code)) + " ERROR", "", "", "");
        gKey.giLastKey = kNoKey;
    }
    X() = DimValue{};
}

// The display recomposed, showing the pending message if there is one.
void RefreshShowingMessage() {
    if (gPanel.giDisplayMessage != 0) TakeMessage();
    Guarded([] { RefreshDisplay(); });
}

}  // namespace

void KeyDispatch(KeyIndex key) {
    if (key < 0 || key >= kKeyCount) return;
    gPanel.giDisplayMessage = 0;
    gKey.gbNoReviewRecord = false;
    if (!gKey.gbPowerOn && key != kOnClear) return;
    const bool percentKey = key == kPercent && !ModifierPending(kModConv);
    Guarded([key] { RunKey(key); });
    // The rows the key asked for, before its refresh changes the display.
    WriteRequestedRows();
    // A percent result counts as entered only for the key right after %.
    if (!percentKey && !IsPrefixKey(key)) gKey.gbPercentResult = false;
    const bool failed = gPanel.giDisplayMessage != 0;
    ClearModifiers(kModResultUnit | kModSameFamily);
    gRegs.saveDepth = 0;
    RefreshShowingFailure();
    if (failed) {
        DropRowsAfterKey();
    } else {
        WriteRowsAfterKey();
    }
    EqualsFixUp();
}

void RefreshShowingFailure() {
    RefreshShowingMessage();
    // A failure while composing shows as a message of its own.
    if (gPanel.giDisplayMessage != 0) RefreshShowingMessage();
}

void KeyOnClearOutsideCycle() {
    Guarded([] { KeyOnClear(); });
    RefreshShowingFailure();
}

void RunWhenIdle(std::function<void()> work) {
    if (gKey.cycleRunning) {
        gKey.heldInput.push_back(std::move(work));
        return;
    }
    struct Running {
        Running() { gKey.cycleRunning = true; }
        ~Running() { gKey.cycleRunning = false; }
    } running;
    work();
    while (!gKey.heldInput.empty()) {
        const std::function<void()> next = std::move(gKey.heldInput.front());
        gKey.heldInput.pop_front();
        next();
    }
}

bool InputHeld() { return !gKey.heldInput.empty(); }

void CalcKeyPressInCycle(KeyIndex key) {
    const TapeKeyPress tape = TapeBeforeKey(key);
    KeyDispatch(key);
    TapeAfterKey(tape);
}

void CalcKeyPress(KeyIndex key) {
    RunWhenIdle([key] { CalcKeyPressInCycle(key); });
}

void CalcKeyPressFromPad(KeyIndex key) {
    RunWhenIdle([key] {
        CalcKeyPressInCycle(key);
        bool yellow = false;
        if (key == kConv) {
            yellow = true;
            gKey.gbFlashYellow = true;
        } else if (gKey.gbFlashYellow) {
            yellow = true;
            gKey.gbFlashYellow = false;
        }
        if (gPlatform) gPlatform->FlashKey(key, yellow);
        // Rcl Rcl or MR/C recalled the memory.
        if (key == kRcl && gKey.giLastKey == kRcl && !ModifierPending(kModRcl)) MemoryRecallRow();
    });
}

}  // namespace jl
