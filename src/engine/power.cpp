/*
 * Runs power, the clears, the resets and model selection. The clears nest. KeyOnClear clears the
 * entry, or calls ClearAll. PowerOnClear also empties the last-key record and the modifiers.
 * ResetRegisters zeroes the registers, saves the memories and then runs PowerOnClear.
 * HardwareReset reads the jumpers and applies the key table before it either loads saved settings
 * or resets. SelectModel writes the model into jumper bits, and ReadJumpers reads them back into
 * giCalcModel.
 */
#include "engine/power.h"

#include "display/panel.h"
#include "machine/calc_error.h"
#include "engine/dispatch.h"
#include "engine/key_table.h"
#include "engine/review.h"
#include "machine/state.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "numbers/memory.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "machine/platform.h"
#include "settings/store.h"
#include "tape/tape.h"
#include "tape/tape_row.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

// The working registers of the trade functions cleared (with the stored
// values put back at level 2), then the trade functions' own state: the
// solvers' histories emptied and a pitch the user entered put back.
void ClearWorkingRegisters(int level) {
    // The stored defaults are restored before the trade state is cleared.
    RestoreStoredDefaults(level);
    ClearTradeState();
}

}  // namespace

namespace {

// Indexes into gMachine.jumpers. JP1, JP2, JP3 and JP5 form the model selector, and JP4 drives the
// jumper annunciator.
enum Jumper : int { kJP1 = 0, kJP2 = 1, kJP3 = 2, kJP4 = 3, kJP5 = 4, kOneSecondDisplay = 5, kIgnoreUnit = 6 };

}  // namespace

void ClearAll() {
    gPanel.gbDecimalFeetInch = false;
    gChain.giLastOperator = -1;
    // The working denominator goes back to the permanent one.
    gPrefs.gixDenominatorAccuracy = gPrefs.gixPermanentDenominatorAccuracy;
    gChain.gbAdjustArmed = false;
    gPrefs.gbSixtyFourths = false;
    ReviewClear();
    ClearRegister(kLastRight);
    ClearRegister(kLastLeft);
    ClearWorkingRegisters(0);
    ClearEntry();
    ClearChain();
}

void PowerOnClear() {
    gKey.giLastKey = kNoKey;
    gKey.giKeyRepeat = 0;
    ClearWorkingRegisters(1);
    gKey.giModifiers = 0;
    ClearAll();
}

void KeyOnClear() {
    if (gKey.gbPowerOn) {
        // While on, On/C with giKeyRepeat zero clears only the entry; any other value clears
        // everything.
        if (gKey.giKeyRepeat == 0) {
            ClearEntry();
        } else {
            ClearAll();
        }
    } else {
        // When off, a full power-on clear runs before the calculator is marked on.
        PowerOnClear();
        gKey.gbPowerOn = true;
    }
    // The separator row is written only when giKeyRepeat is zero and no arithmetic operator is
    // current.
    if (gKey.giKeyRepeat == 0 && !IsArithmeticOperator(CurrentOperator())) TapeRow(kTapeSeparator, "", "", "", "");
}

void PowerOff(bool clearMemory) {
    if (clearMemory) ClearMemory();
    gKey.gbTapeReview = false;
    gKey.gbPercentResult = false;
    gKey.gbPowerOn = false;
    gPanel.memoryIndicator = false;
    gPanel.warningIndicator = false;
    // The panel flags are cleared even without a platform; the platform indicators follow only
    // when one is bound.
    if (gPlatform) {
        gPlatform->ShowMemoryIndicator(false);
        gPlatform->ShowWarningIndicator(false);
    }
}

void ResetRegisters() {
    gKey.gbTapeReview = false;
    gKey.gbFirstKeyAfterReset = true;
    gKey.gbEqualsFirst = false;
    gPrefs.gixCurrentWeightPerCubic = kTon;
    // All 55 registers, numbers 0 to 54, are reset before the memories are saved.
    for (int r = 0; r <= 54; ++r) Reg(r) = DimValue{};
    SaveStoredValue("M1", kMemory1);
    SaveStoredValue("M2", kMemory1 + 1);
    SaveStoredValue("M3", kMemory1 + 2);
    gKey.giPrevKeyPhase = 0;
    // Level 2 puts the stored values back. PowerOnClear then repeats the work at level 1, and
    // ClearAll at level 0.
    ClearWorkingRegisters(2);
    PowerOnClear();
    ResetTradeState();
}

void ShowMessage(const std::string& left, const std::string& main) {
    // All four fields are blanked, so no field keeps older text beside the message.
    for (int i = 0; i < 4; ++i) gPanel.fields[static_cast<size_t>(i)].clear();
    gPanel.fields[kMainField] = main;
    gPanel.fields[kLeftField] = left;
    if (gPlatform) {
        for (int i = 0; i < 4; ++i) gPlatform->ShowField(i, gPanel.fields[static_cast<size_t>(i)]);
    }
    DisplayPause();
}

void DisplayPause() {
    // A key already waiting cuts the pause short.
    if (gMachine.jumpers[kOneSecondDisplay] && gPlatform && !InputHeld()) gPlatform->Wait(1000);
}

void AllClear() {
    ResetRegisters();
    ShowMessage("ALL", " CLEArEd");
    // Memory is cleared after the message and its pause.
    ClearMemory();
}

void ReadJumpers() {
    const auto& j = gMachine.jumpers;
    // The selector is JP1 + 2·JP2 + 4·JP3 + 8·JP5. For example, JP2 alone gives 2, which picks the
    // trig model.
    gMachine.giModelSelector = static_cast<int16_t>((j[kJP1] ? 1 : 0) + (j[kJP2] ? 2 : 0) + (j[kJP3] ? 4 : 0) +
                                                    (j[kJP5] ? 8 : 0));
    const int16_t selector = gMachine.giModelSelector;
    // Selector 0 always gives the standard model. Any other selector gives trig when it is 2 or
    // when gsCalc is "K394".
    const bool trig = selector != 0 && (selector == 2 || gMachine.gsCalc == "K394");
    gMachine.giCalcModel = trig ? 1 : 0;
    gMachine.giModelFlags = gMachine.giCalcModel;
    gMachine.gbJumperAnnunciator = j[kJP4];
}

void HardwareReset(bool keepSettings) {
    ReadJumpers();
    ApplyKeyTable();
    if (keepSettings) {
        RestoreDefaultPrefs(false);
        LoadModelSettings();
    } else {
        ResetRegisters();
        RestoreDefaultPrefs(true);
    }
    // Preference mode ends and chain order is set on every hardware reset, whichever branch ran.
    gPrefs.gbPrefMode = false;
    gChain.gbChainOrder = true;
}

void HardwareResetCommand() {
    HardwareReset(false);
    RefreshDisplay();
}

void SelectModel(int selector) {
    auto& j = gMachine.jumpers;
    j[kJP1] = j[kJP2] = j[kJP3] = j[kJP5] = false;
    // This is the reverse of ReadJumpers. Selector 10 sets JP5, leaves 2, and sets JP2;
    // ReadJumpers then computes 8 + 2 = 10.
    if (selector > 7) {
        j[kJP5] = true;
        selector -= 8;
    }
    j[kJP1] = (selector & 1) != 0;
    j[kJP2] = (selector & 2) != 0;
    j[kJP3] = (selector & 4) != 0;
    // The reset that keeps the settings loads the model's preferences.
    HardwareReset(true);
    RefreshDisplay();
}

void ChooseModel(const std::string& code) {
    // Any code other than "K394" becomes "K217".
    const std::string model = code == "K394" ? "K394" : "K217";
    PowerOff(false);
    gMachine.gsCalc = model;
    WriteSetting("Calc", model);
    LoadTapeSettings();
    SelectModel(model == "K394" ? 2 : 0);
    // On/C goes through the full key cycle, and only when the main field is blank.
    if (DisplayField(kMainField).empty()) CalcKeyPress(kOnClear);
}

void EngineStart(const std::string& applicationName) {
    gMachine.gsAppName = applicationName;
    BuildKeyTable();
    BuildUnitTable();
    gMachine.giCalcModel = 0;
    gMachine.gsCalc = ReadSetting("Calc").value_or("");
    // An empty "Calc" setting means first run: defaults are written for both models, followed by a
    // full reset.
    if (gMachine.gsCalc.empty()) {
        WriteModelDefaults("K217");
        WriteModelDefaults("K394");
        HardwareReset(false);
    } else {
        // Any other stored code is treated as "K217".
        if (gMachine.gsCalc != "K394") gMachine.gsCalc = "K217";
        HardwareReset(true);
    }
    // The calculator is off after start, whichever reset ran.
    gKey.gbPowerOn = false;
    RefreshDisplay();
}

void EngineStop() { ClearMemory(); }

void ModelDisplayStep() {
    // giKeyRepeat is folded to 0, 1 or 2. Value 1 lights the test pattern, 2 raises kMsgModel and
    // abandons the key, and 0 shows "BLD ".
    gKey.giKeyRepeat = static_cast<int16_t>(gKey.giKeyRepeat % 3);
    X() = DimValue{-2.31, 0, 0, 0, -1, false};
    CommitResult();
    gPanel.gbTwoDecimals = true;
    switch (gKey.giKeyRepeat) {
        case 1: gPanel.gabAnnunciator[kAnnTestPattern] = true; break;
        case 2: RaiseCalcError(kMsgModel);
        default: SetLeftWord("BLD "); break;
    }
}

}  // namespace jl
