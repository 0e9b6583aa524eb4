/*
 * Gives the stored settings their meaning. LoadModelSettings reads the current model's preferences
 * and stored-value registers, checking each value's range and falling back to its default.
 * RestoreDefaultPrefs and RestoreStoredDefaults put defaults back in memory and optionally save
 * them. WriteModelDefaults fills in every key for a new model. RefusedStoredValue holds the Store
 * refusal rule. The stored values come from the catalogue: its defaults, kinds and reset order
 * drive both loading and resetting.
 */
#include "settings/store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "machine/state.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "machine/settings_access.h"
#include "settings/stored_value_catalogue.h"

namespace jl {

namespace {

// Working registers of the trade functions, cleared by every clear.
const int kWorkingRegisters[] = {kPitchReg,     kRunReg,    kRiseReg,      kDiagReg,       kIrregularPitchReg, kStepReg,
                                 kIrregularRunReg, kDiameterReg, kArcReg, kLengthReg,     kWidthReg,          kCornerReg,
                                 kRakeBaseReg,  kTreadCountReg, kTreadWidthReg, kWorkReg54};

// The values a reset of all values puts back, in the order it does so.
std::vector<const StoredValueSpec*> InResetOrder() {
    // Only entries with a non-negative reset order are included, which leaves out HDRM and the
    // memories. The catalogue gives OC, R-HT, T-WD, FLOR, F-AR, B-AR, WTVol, SPRG, then B-LN.
    std::vector<const StoredValueSpec*> order;
    for (const auto& spec : StoredValueCatalogue()) {
        if (spec.resetOrder >= 0) order.push_back(&spec);
    }
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->resetOrder < b->resetOrder; });
    return order;
}

void LoadBool(const std::string& stem, bool& into, bool fallback) {
    // A key that is missing or unreadable gives the fallback.
    into = ReadBoolSetting(ModelKey(stem)).value_or(fallback);
}

int16_t LoadWhole(const std::string& key, long low, long high, int16_t fallback) {
    auto v = ReadWholeSetting(key);
    // A missing or out-of-range value gives the fallback; for example, accuracy 9 against 0..5
    // becomes 3.
    if (!v || *v < low || *v > high) return fallback;
    return static_cast<int16_t>(*v);
}

bool IsPreferredUnit(int dim, long unit) {
    // 0 (no preferred unit) is accepted for every dimension; areas and volumes share the feet,
    // yard and metre set.
    if (unit == 0) return true;
    // Lengths: the preference mode's list and the Preferences window's
    // (feet-inch, decimal feet, inch fraction, feet, inches, metres).
    if (dim == 1) {
        return unit == kFeetInch || unit == kDecimalFeet || unit == kInchFraction || unit == kMetre ||
               unit == kFeet || unit == kInch;
    }
    return unit == kFeet || unit == kYard || unit == kMetre;
}

// The unit has a row in the unit table and suits the dimension: no unit for
// a plain number, a length unit raised to 1, 2 or 3, an angle unplain never.
bool UnitFitsDimension(int16_t unit, int16_t dim) {
    // Unit codes up to kLastLengthUnit are length units, and they accept dimensions 1 to 3, so
    // they also cover areas and volumes.
    if (unit == 0) return dim == 0;
    if (!UnitInfo(unit).present) return false;
    if (unit <= kLastLengthUnit) return dim >= 1;
    if (IsAngleUnit(unit)) return dim == 0;
    return true;
}

// The range check for each kind, applied after the unit fits the dimension; memories accept any
// value that fits.
bool Plausible(StoredKind kind, const DimValue& v) {
    if (!UnitFitsDimension(v.iUnit, v.iDim)) return false;
    const bool length = v.iUnit >= 1 && v.iUnit <= kLastLengthUnit;
    switch (kind) {
        case StoredKind::kMemory: return true;
        case StoredKind::kLength: return length && v.iDim == 1 && v.dValue > 0.0;
        case StoredKind::kFloor: return length && v.iDim == 1 && v.dValue > 0.0 && InInches(v) <= kMostFloorInches;
        case StoredKind::kHeadroom:
            // Stepped by whole inches in the preference mode.
            return (IsFeetUnit(v.iUnit) || IsInchUnit(v.iUnit)) && v.iDim == 1 && v.dValue >= 0.0 &&
                   v.dValue <= 180.0;
        // For example, an area needs a length unit, dimension 2 and a value above zero.
        case StoredKind::kArea: return length && v.iDim == 2 && v.dValue > 0.0;
        case StoredKind::kAngle: return v.iUnit == kDegree;
        case StoredKind::kWeight: return v.iUnit >= kTon && v.iUnit <= kKilogram && v.dValue > 0.0;
    }
    return false;
}

// Reads a stored value into its register; a value that is missing, damaged
// or out of its range leaves the register as it is (its default).
void LoadStoredValue(const std::string& name, int r, StoredKind kind) {
    // The value, its unit and its dimension are kept under three separate keys, and all three must
    // read back before anything is applied.
    auto text = ReadSetting(ModelKey(name + "-"));
    if (!text) return;
    auto value = ParseStoredReal(*text);
    auto unit = ReadWholeSetting(ModelKey(name + " unit-"));
    auto dim = ReadWholeSetting(ModelKey(name + " dim-"));
    // The unit must lie in 0..kUnitCodes-1 and the dimension in 0..3, or the register keeps its
    // default.
    if (!value || !unit || !dim || *unit < 0 || *unit >= kUnitCodes || *dim < 0 || *dim > 3) return;
    const DimValue v{*value, static_cast<int16_t>(*dim), static_cast<int16_t>(*unit), 0, -1, false};
    if (!Plausible(kind, v)) return;
    Reg(r) = v;
}

}  // namespace

// The in-memory defaults are always set. Without save, only the exponent key is written and the
// preferred units are kept; with save, the units are cleared and every key is written.
void RestoreDefaultPrefs(bool save) {
    gPrefs.gbIsPermExponentEnabled = false;
    gPrefs.gbIsExponentEnabled = false;
    gPrefs.gbIsDegreeFloat = false;
    gPrefs.gbIsLinearMetricFloat = false;
    gPrefs.gbIsRafterAlignmentDifferent = false;
    gPrefs.gbIsRafterAscending = false;
    gPrefs.gbIsArchStudInside = false;
    gPrefs.gbIsRakeAscending = false;
    gPrefs.gbFixedFraction = false;
    gPrefs.gixDenominatorAccuracy = 3;
    gPrefs.gixPermanentDenominatorAccuracy = 3;
    // Headroom comes back to the catalogue's HDRM default, 80 inches shown in feet and inches.
    Reg(kHeadroom) = FindStoredValue("HDRM")->defaultValue;
    if (!save) {
        WriteModelBool("gbIsExponentEnabled-", gPrefs.gbIsExponentEnabled);
        return;
    }
    gPrefs.gaixPreferredDisplayUnit = {};
    WriteModelBool("gbIsPermExponentEnabled-", false);
    WriteModelBool("gbIsExponentEnabled-", false);
    WriteModelBool("gbIsDegreeFloat-", false);
    WriteModelBool("gbIsLinearMetricFloat-", false);
    WriteModelBool("gbIsRafterAlignmentDifferent-", false);
    WriteModelBool("gbIsRafterAscending-", false);
    WriteModelBool("gbIsArchStudInside-", false);
    WriteModelBool("gbIsRakeAscending-", false);
    WriteModelBool("gbFixedFraction-", false);
    WriteModelInt("gixDenominatorAccuracy-", 3);
    WriteModelInt("gixPermanentDenominatorAccuracy-", 3);
    SaveStoredValue("HDRM", kHeadroom);
    for (int dim = 1; dim <= 3; ++dim) {
        WriteModelInt("gaixPreferredDisplayUnit" + std::to_string(dim) + "-", 0);
    }
}

void RestoreStoredDefaults(int level) {
    for (int r : kWorkingRegisters) Reg(r) = DimValue{};
    // Levels below 2 only clear the working registers.
    if (level < 2) return;
    for (const StoredValueSpec* spec : InResetOrder()) {
        Reg(spec->reg) = spec->defaultValue;
        // Each value is saved right after being reset, in reset order.
        SaveStoredValue(spec->name, spec->reg);
    }
    // Level 2 also puts the weight unit back to tons.
    gPrefs.gixCurrentWeightPerCubic = kTon;
    WriteModelInt("gixCurrentWeightPerCubic-", kTon);
}

StoredRefusal RefusedStoredValue(const std::string& name, const DimValue& v) {
    // Names not in the catalogue, and kinds without a rule (memory, headroom), get kNone.
    if (const StoredValueSpec* spec = FindStoredValue(name.c_str())) {
        switch (spec->kind) {
            case StoredKind::kLength:
            case StoredKind::kArea:
            case StoredKind::kWeight: return v.dValue > 0.0 ? StoredRefusal::kNone : StoredRefusal::kNotAboveZero;
            case StoredKind::kFloor:
                if (v.dValue <= 0.0) return StoredRefusal::kNotAboveZero;
                return InInches(v) > kMostFloorInches ? StoredRefusal::kAboveFloorLimit : StoredRefusal::kNone;
            // An angle of 0 is accepted; -5 is refused as kNegative.
            case StoredKind::kAngle: return v.dValue < 0.0 ? StoredRefusal::kNegative : StoredRefusal::kNone;
            default: return StoredRefusal::kNone;
        }
    }
    return StoredRefusal::kNone;
}

void LoadModelSettings() {
    // A weight unit outside kTon..kKilogram falls back to kTon.
    gPrefs.gixCurrentWeightPerCubic = LoadWhole(ModelKey("gixCurrentWeightPerCubic-"), kTon, kKilogram, kTon);
    LoadBool("gbIsPermExponentEnabled-", gPrefs.gbIsPermExponentEnabled, false);
    // Only the permanent exponent setting is read; the current one copies it.
    gPrefs.gbIsExponentEnabled = gPrefs.gbIsPermExponentEnabled;
    LoadBool("gbIsDegreeFloat-", gPrefs.gbIsDegreeFloat, false);
    LoadBool("gbIsRafterAscending-", gPrefs.gbIsRafterAscending, false);
    LoadBool("gbIsRafterAlignmentDifferent-", gPrefs.gbIsRafterAlignmentDifferent, false);
    LoadBool("gbIsRakeAscending-", gPrefs.gbIsRakeAscending, false);
    LoadBool("gbIsArchStudInside-", gPrefs.gbIsArchStudInside, false);
    LoadBool("gbIsLinearMetricFloat-", gPrefs.gbIsLinearMetricFloat, false);
    LoadBool("gbFixedFraction-", gPrefs.gbFixedFraction, false);
    gPrefs.gixPermanentDenominatorAccuracy = LoadWhole(ModelKey("gixPermanentDenominatorAccuracy-"), 0, 5, 3);
    // Likewise, the current accuracy copies the permanent one, and the gixDenominatorAccuracy key
    // is not read here.
    gPrefs.gixDenominatorAccuracy = gPrefs.gixPermanentDenominatorAccuracy;
    // Defaults first, so that whatever cannot be read stays at its default.
    for (const auto& spec : StoredValueCatalogue()) Reg(spec.reg) = spec.defaultValue;
    for (const auto& spec : StoredValueCatalogue()) LoadStoredValue(spec.name, spec.reg, spec.kind);
    // The memory count is a plain whole number.
    DimValue& count = Reg(kMemoryCount);
    // A count such as 2.5, -1, or one carrying a unit resets to a plain zero.
    if (count.dValue < 0.0 || count.dValue != std::floor(count.dValue) || !IsPlain(count)) count = DimValue{};
    for (int dim = 1; dim <= 3; ++dim) {
        auto unit = ReadWholeSetting(ModelKey("gaixPreferredDisplayUnit" + std::to_string(dim) + "-"));
        gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(dim)] =
            (unit && IsPreferredUnit(dim, *unit)) ? static_cast<int16_t>(*unit) : 0;
    }
}

void WriteModelDefaults(const std::string& model) {
    const std::string saved = gMachine.gsCalc;
    gMachine.gsCalc = model;
    const char* booleans[] = {"gbIsPermExponentEnabled-", "gbIsExponentEnabled-", "gbIsDegreeFloat-",
                              "gbIsLinearMetricFloat-", "gbFixedFraction-", "gbIsRafterAscending-",
                              "gbIsRakeAscending-", "gbIsRafterAlignmentDifferent-", "gbIsArchStudInside-",
                              "TapeDecimalFtIn-", "TapeTrailingZero-"};
    for (const char* stem : booleans) WriteBoolSetting(ModelKey(stem), false);
    WriteIntSetting(ModelKey("gixPermanentDenominatorAccuracy-"), 3);
    WriteIntSetting(ModelKey("gixDenominatorAccuracy-"), 3);
    WriteIntSetting(ModelKey("gixCurrentWeightPerCubic-"), kTon);
    WriteIntSetting(ModelKey("TapeDecimalPlaces-"), 5);
    for (int dim = 1; dim <= 3; ++dim) {
        WriteIntSetting(ModelKey("gaixPreferredDisplayUnit" + std::to_string(dim) + "-"), 0);
    }
    // Keys not passed through ModelKey are written under their plain names, outside the model.
    WriteBoolSetting("AlwaysOnTop", false);
    WriteBoolSetting("ViewTape", false);
    WriteBoolSetting("GridView", false);
    WriteSetting("CompanyInfo", "Company name or project name (optional)");
    WriteBoolSetting("Hotkeys", false);
    // The trade values in the reset's order, then the headroom and the memory.
    for (const StoredValueSpec* spec : InResetOrder()) WriteStoredValue(spec->name, spec->defaultValue);
    for (const auto& spec : StoredValueCatalogue()) {
        // Then the values with no reset order (HDRM and the memories), in catalogue order; any
        // values already stored are overwritten.
        if (spec.resetOrder < 0) WriteStoredValue(spec.name, spec.defaultValue);
    }
    gMachine.gsCalc = saved;
}

}  // namespace jl
