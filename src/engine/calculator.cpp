/*
 * Implements the shell-facing calculator calls by forwarding to the engine's own functions and
 * reading its global records (gKey, gMachine, gPanel, gEntry, gPrefs, gTape) directly. Attach
 * builds fresh engine state around the platform, and Detach only clears gPlatform. Key presses go
 * through CalcKeyPressFromPad, which queues a press that arrives while a key cycle is running. The
 * stored-value calls turn catalogue entries into dialog rows and back, using the registers as the
 * live values and the settings store for saving.
 */
#include "engine/calculator.h"

#include <algorithm>

#include "engine/dispatch.h"
#include "engine/key_table.h"
#include "engine/paste.h"
#include "engine/power.h"
#include "machine/panel_fields.h"
#include "machine/registers.h"
#include "machine/settings_access.h"
#include "machine/state.h"
#include "numbers/units.h"
#include "settings/store.h"
#include "settings/stored_value_catalogue.h"
#include "tape/tape.h"

namespace jl::calculator {

namespace {

// Only area, weight, angle and headroom have rows of their own; every other kind, length included,
// lands on the length row.
StoredRow RowOf(StoredKind kind) {
    switch (kind) {
        case StoredKind::kArea: return StoredRow::kArea;
        case StoredKind::kWeight: return StoredRow::kWeight;
        case StoredKind::kAngle: return StoredRow::kAngle;
        case StoredKind::kHeadroom: return StoredRow::kHeadroom;
        default: return StoredRow::kLength;
    }
}

// The dialog's rows of the catalogue, in the given order.
std::vector<const StoredValueSpec*> DialogRows(int StoredValueSpec::*order) {
    // `order` is a pointer to member, so the same code serves both dialogRow and saveOrder. An
    // entry whose chosen field is negative is left out of that list.
    std::vector<const StoredValueSpec*> rows;
    for (const auto& spec : StoredValueCatalogue()) {
        if (spec.*order >= 0) rows.push_back(&spec);
    }
    std::sort(rows.begin(), rows.end(), [order](auto* a, auto* b) { return a->*order < b->*order; });
    return rows;
}

}  // namespace

// Both slash kinds count as folders. A dot at position 0 is kept, so ".rc" stays whole. For
// example, "/opt/jl/jlpro.bin" gives "jlpro_231_big", and a path ending in a slash leaves nothing,
// so the fallback gets the suffix.
std::string ApplicationName(const std::string& programPath, const std::string& fallback) {
    const size_t slash = programPath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return (name.empty() ? fallback : name) + "_231_big";
}

void Attach(Platform& platform) { FreshEngineState(platform); }

void Start(const std::string& applicationName) { EngineStart(applicationName); }

void Stop() { EngineStop(); }

// Only the platform pointer is dropped; registers, tape and settings state stay as they are until
// the next Attach rebuilds them.
void Detach() { gPlatform = nullptr; }

void PressKey(KeyIndex key) { CalcKeyPressFromPad(key); }

bool InputWaiting() { return InputHeld(); }

bool Pasting() { return gKey.gbPasting; }

void Paste(const std::string& latin1Text) { PasteValue(latin1Text); }

void ChooseModel(const std::string& code) { jl::ChooseModel(code); }

std::string Model() { return gMachine.gsCalc; }

void Reset() { HardwareResetCommand(); }

// The values are saved under fixed store names taken from the memory total and count registers,
// whatever they hold now.
void SaveMemory() {
    SaveStoredValue("eMem1", kMemoryTotal);
    SaveStoredValue("eMemoryCount", kMemoryCount);
}

void ForgetYellowFlash() { gKey.gbFlashYellow = false; }

Display Shown() {
    Display shown;
    for (int i = 0; i < 4; ++i) shown.fields[static_cast<size_t>(i)] = DisplayField(i);
    shown.memoryIndicator = gPanel.memoryIndicator;
    shown.warningIndicator = gPanel.warningIndicator;
    shown.reading = gPanel.gsDisplayReading;
    shown.exponentEntry = gEntry.gtEntry.bExponent;
    return shown;
}

const std::string& Field(int index) { return DisplayField(index); }

// The key table is built before indexing. "K394" takes row 1, and any other code, an unknown one
// included, takes row 0.
std::array<KeyCaption, kKeyCount> KeyCaptions(const std::string& model) {
    BuildKeyTable();
    const auto& row = gMachine.KeyTable[model == "K394" ? 1 : 0];
    std::array<KeyCaption, kKeyCount> captions;
    for (size_t k = 0; k < captions.size(); ++k) {
        captions[k] = KeyCaption{row[k].Caption, row[k].SecondCaption, row[k].Visible};
    }
    return captions;
}

std::optional<std::string> ReadSetting(const std::string& key) { return jl::ReadSetting(key); }

void WriteSetting(const std::string& key, const std::string& value) { jl::WriteSetting(key, value); }

std::optional<bool> ReadBoolSetting(const std::string& key) { return jl::ReadBoolSetting(key); }

void WriteBoolSetting(const std::string& key, bool value) { jl::WriteBoolSetting(key, value); }

std::optional<bool> ParseTrueFalse(const std::string& text) { return jl::ParseTrueFalse(text); }

Preferences CurrentPreferences() { return jl::CurrentPreferences(); }

void ApplyPreferences(const Preferences& p) { jl::ApplyPreferences(p); }

// Places stays -1 unless the stored text equals the plain decimal form of some value from 0 to
// kTapeFloat. Text such as "03" or " 2" therefore reads as none. A missing or unparsable
// trailing-zero setting reads as false.
TapePreferences StoredTapePreferences() {
    TapePreferences p;
    p.places = -1;
    if (const auto text = jl::ReadSetting(ModelKey("TapeDecimalPlaces-"))) {
        for (int i = 0; i <= kTapeFloat; ++i) {
            if (*text == std::to_string(i)) p.places = i;
        }
    }
    p.trailingZeros = jl::ReadBoolSetting(ModelKey("TapeTrailingZero-")).value_or(false);
    return p;
}

// Both values go to the current model's keys before the tape formatting switches to them.
void ApplyTapePreferences(const TapePreferences& p) {
    WriteModelInt("TapeDecimalPlaces-", p.places);
    WriteModelBool("TapeTrailingZero-", p.trailingZeros);
    SetTapeNumberSettings(p.places, p.trailingZeros);
}

// Rows come in dialogRow order, and each value is copied from its register at the moment of the
// call.
std::vector<StoredValue> StoredValues() {
    std::vector<StoredValue> values;
    for (const StoredValueSpec* spec : DialogRows(&StoredValueSpec::dialogRow)) {
        values.push_back(StoredValue{spec->name, spec->label, spec->field, RowOf(spec->kind), spec->standardOnly,
                                     Reg(spec->reg), spec->defaultValue});
    }
    return values;
}

StoredRefusal RefusedStoredValue(const std::string& name, const DimValue& value) {
    switch (jl::RefusedStoredValue(name, value)) {
        case jl::StoredRefusal::kNotAboveZero: return StoredRefusal::kNotAboveZero;
        case jl::StoredRefusal::kAboveFloorLimit: return StoredRefusal::kAboveFloorLimit;
        case jl::StoredRefusal::kNegative: return StoredRefusal::kNegative;
        default: return StoredRefusal::kNone;
    }
}

// On the trig model, standard-only values are neither taken nor saved. A name missing from the
// catalogue is skipped. The weight-per-volume unit is re-read from its register and stored even
// when no row changed it. Saving follows saveOrder, not the order of `values`.
void ApplyStoredValues(const std::vector<StoredValue>& values) {
    const bool trig = gMachine.gsCalc == "K394";
    auto kept = [trig](const StoredValueSpec& spec) { return !(trig && spec.standardOnly); };
    for (const StoredValue& v : values) {
        const StoredValueSpec* spec = FindStoredValue(v.name.c_str());
        if (spec && kept(*spec)) Reg(spec->reg) = v.value;
    }
    gPrefs.gixCurrentWeightPerCubic = Reg(kWeightPerVolume).iUnit;
    WriteModelInt("gixCurrentWeightPerCubic-", gPrefs.gixCurrentWeightPerCubic);
    for (const StoredValueSpec* spec : DialogRows(&StoredValueSpec::saveOrder)) {
        if (kept(*spec)) SaveStoredValue(spec->name, spec->reg);
    }
}

std::vector<UnitName> WeightPerVolumeUnits() {
    std::vector<UnitName> units;
    // Every integer code from kTon to kKilogram inclusive is listed, so the list follows the
    // codes' numeric order.
    for (int16_t unit = kTon; unit <= kKilogram; ++unit) units.push_back({unit, UnitInfo(unit).densityLabel});
    return units;
}

bool IsFeetUnit(int16_t unit) { return jl::IsFeetUnit(unit); }

bool IsInchUnit(int16_t unit) { return jl::IsInchUnit(unit); }

bool IsMetricUnit(int16_t unit) { return jl::IsMetricUnit(unit); }

double FeetScale(int16_t dim) { return jl::FeetScale(dim); }

double InInches(const DimValue& value) { return jl::InInches(value); }

// The count comes straight from the tape's rows.
std::size_t TapeRowCount() { return gTape.rows.size(); }

const std::string& TapeCell(std::size_t row, int column) { return jl::TapeCell(row, column); }

bool TapeCellRightAligned(std::size_t row, int column) { return jl::TapeCellRightAligned(row, column); }

void ClearTape() { jl::ClearTape(); }

std::string TapeFileText(const std::string& company) { return jl::TapeFileText(company); }

jl::TapeLoad LoadTape(const std::string& bytes) { return LoadTapeText(bytes); }

}  // namespace jl::calculator
