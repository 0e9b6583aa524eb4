/*
 * Runs the keypad preference mode, a cycle of twelve steps kept in gPrefs.giPrefStep. PrefMode
 * enters the mode at the first step or advances to the next, then shows that step unchanged.
 * PrefAdjust changes the step being shown. RunStep sets the step's word and dispatches to a
 * per-step handler. Each handler updates gPrefs or a register, saves the change to the current
 * model, and often finishes with ShowMessageWord, which never returns.
 */
#include "settings/preferences.h"

#include <array>
#include <cmath>

#include "machine/panel_fields.h"
#include "machine/calc_error.h"
#include "machine/state.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"

namespace jl {

namespace {

constexpr int16_t kPrefSteps = 12;
// The unit steps cycle through nine positions, although each unit list has only four entries.
constexpr int kUnitPositions = 9;
// The headroom wraps between 0 and this many inches.
constexpr double kMostHeadroom = 180.0;

enum PrefStep : int16_t {
    kStepFraction = 0, kStepArea, kStepVolume, kStepHeadroom, kStepRake, kStepArchStud, kStepJack,
    kStepIrregularJack, kStepExponent, kStepMetre, kStepDegree, kStepFixedFraction,
};

// Indexed by step; the fraction step and the fixed-fraction step both show "FRAC".
const char* const kStepWords[kPrefSteps] = {"FRAC", "AREA", "VOL ", "HDRM", "RAKE", "AW  ",
                                            "JACK", "IRJK", "EXP ", "METR", "DEG ", "FRAC"};

// The preferred units a step offers, by dimension (2 area, 3 volume).
const std::array<int16_t, 4> kAreaUnits = {0, kFeet, kYard, kMetre};
const std::array<int16_t, 4> kVolumeUnits = {0, kYard, kFeet, kMetre};

// RaiseCalcError does not return, so any code after a call to this is skipped.
[[noreturn]] void ShowMessageWord(int16_t code) { RaiseCalcError(code); }

// Direction 0 only shows the current state; any other direction flips the flag and saves it first.
void ToggleShown(bool& setting, const char* stem, int direction, int16_t onCode, int16_t offCode) {
    if (direction != 0) {
        setting = !setting;
        WriteModelBool(stem, setting);
    }
    ShowMessageWord(setting ? onCode : offCode);
}

void FractionStep(int direction) {
    int16_t& accuracy = gPrefs.gixPermanentDenominatorAccuracy;
    if (direction != 0) {
        // Adding 6 keeps the sum non-negative, so the accuracy wraps over 0..5: 5 + 1 gives 0 and
        // 0 - 1 gives 5.
        accuracy = static_cast<int16_t>((accuracy + direction + 6) % 6);
        gPrefs.gixDenominatorAccuracy = accuracy;
        WriteModelInt("gixPermanentDenominatorAccuracy-", accuracy);
        WriteModelInt("gixDenominatorAccuracy-", accuracy);
    }
}

void UnitStep(int dim, int direction) {
    const auto& units = dim == 2 ? kAreaUnits : kVolumeUnits;
    int16_t& preferred = gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(dim)];
    int position = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        // A preferred unit missing from the list leaves position at 0.
        if (units[i] == preferred) position = static_cast<int>(i);
    }
    if (direction != 0) {
        // Positions past the end of the list are passed over.
        do {
            // From metre (position 3) going +1, positions 4..8 are skipped and 0 comes next; from
            // 0 going -1, 8..4 are skipped and 3 (metre) follows.
            position = (position + direction + kUnitPositions) % kUnitPositions;
        } while (position >= static_cast<int>(units.size()));
        preferred = units[static_cast<size_t>(position)];
        WriteModelInt("gaixPreferredDisplayUnit" + std::to_string(dim) + "-", preferred);
    }
    // With no preferred unit, the message is raised before X is set.
    if (preferred == 0) ShowMessageWord(131);
    // X becomes zero in the step's dimension and preferred unit.
    X() = DimValue{0.0, static_cast<int16_t>(dim), preferred, 0, -1, false};
}

void HeadroomStep(int direction) {
    DimValue& headroom = Reg(kHeadroom);
    if (direction != 0) {
        // Steps by one whole inch, wrapping: 0 - 1 becomes 180 and 180 + 1 becomes 0.
        double inches = headroom.dValue + direction;
        if (inches < 0.0) inches = kMostHeadroom;
        if (inches > kMostHeadroom) inches = 0.0;
        headroom.dValue = inches;
        SaveStoredValue("HDRM", kHeadroom);
    }
}

void MetreStep(int direction) {
    if (direction != 0) {
        gPrefs.gbIsLinearMetricFloat = !gPrefs.gbIsLinearMetricFloat;
        WriteModelBool("gbIsLinearMetricFloat-", gPrefs.gbIsLinearMetricFloat);
    }
    // Only when the setting is on does the step light the metre annunciator and raise the message;
    // when it is off, X gets a zero metre value.
    if (gPrefs.gbIsLinearMetricFloat) {
        gPanel.gabAnnunciator[kAnnMetre] = true;
        ShowMessageWord(137);
    }
    X() = DimValue{0.0, 1, kMetre, 0, -1, false};
}

void DegreeStep(int direction) {
    if (direction != 0) {
        gPrefs.gbIsDegreeFloat = !gPrefs.gbIsDegreeFloat;
        WriteModelBool("gbIsDegreeFloat-", gPrefs.gbIsDegreeFloat);
    }
    if (gPrefs.gbIsDegreeFloat) ShowMessageWord(137);
    X() = DimValue{0.0, 0, kDegree, 0, -1, false};
}

void ExponentStep(int direction) {
    if (direction != 0) {
        gPrefs.gbIsPermExponentEnabled = !gPrefs.gbIsPermExponentEnabled;
        // The current exponent setting follows the permanent one.
        gPrefs.gbIsExponentEnabled = gPrefs.gbIsPermExponentEnabled;
        WriteModelBool("gbIsPermExponentEnabled-", gPrefs.gbIsPermExponentEnabled);
        WriteModelBool("gbIsExponentEnabled-", gPrefs.gbIsExponentEnabled);
    }
    ShowMessageWord(gPrefs.gbIsPermExponentEnabled ? 129 : 130);
}

// Runs the item of the current step; direction 0 shows it unchanged.
void RunStep(int direction) {
    // The word commits the shown item and ends any number being keyed.
    SetLeftWord(kStepWords[gPrefs.giPrefStep]);
    // The default case serves kStepFixedFraction and any out-of-range step value.
    switch (gPrefs.giPrefStep) {
        case kStepFraction: FractionStep(direction); break;
        case kStepArea: UnitStep(2, direction); break;
        case kStepVolume: UnitStep(3, direction); break;
        case kStepHeadroom: HeadroomStep(direction); break;
        case kStepRake: ToggleShown(gPrefs.gbIsRakeAscending, "gbIsRakeAscending-", direction, 134, 133); break;
        case kStepArchStud:
            ToggleShown(gPrefs.gbIsArchStudInside, "gbIsArchStudInside-", direction, 144, 143);
            break;
        case kStepJack: ToggleShown(gPrefs.gbIsRafterAscending, "gbIsRafterAscending-", direction, 134, 133); break;
        case kStepIrregularJack:
            ToggleShown(gPrefs.gbIsRafterAlignmentDifferent, "gbIsRafterAlignmentDifferent-", direction, 136, 132);
            break;
        case kStepExponent: ExponentStep(direction); break;
        case kStepMetre: MetreStep(direction); break;
        case kStepDegree: DegreeStep(direction); break;
        default: ToggleShown(gPrefs.gbFixedFraction, "gbFixedFraction-", direction, 135, 145); break;
    }
}

}  // namespace

void PrefMode() {
    if (gPrefs.gbPrefMode) {
        // Step 11 wraps to 0.
        gPrefs.giPrefStep = static_cast<int16_t>((gPrefs.giPrefStep + 1) % kPrefSteps);
    } else {
        gPrefs.giPrefStep = kStepFraction;
    }
    gPrefs.gbPrefMode = true;
    // Clearing the modifiers and X first means RunStep(0) starts from a blank X.
    ClearModifiers(kModConv | kModRcl);
    Reg(kX) = DimValue{};
    RunStep(0);
}

void PrefAdjust(int direction) { RunStep(direction); }

}  // namespace jl
