#include "settings/store.h"

#include <cmath>
#include <cstdlib>

#include "machine/state.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "machine/settings_access.h"

namespace jl {

namespace {

// The floor height is at most 15 feet.
constexpr double kMostFloorInches = 180.0;

struct StoredDefault {
    const char* name;
    int reg;
    double value;
    int16_t unit;
    int16_t dim;
    DimValue Value() const { return DimValue{value, dim, unit, 0, -1, false}; }
};

// Headroom: 80 inches, shown in feet and inches.
const DimValue kHeadroomDefault{80.0, 1, kFeetInch, 0, -1, false};

// The stored trade values a reset of all values puts back (lengths in inches).
const StoredDefault kStoredDefaults[] = {
    {"OC", kOnCentreReg, 16, kInchFraction, 1},  {"R-HT", kRiserReg, 7.5, kInchFraction, 1},
    {"T-WD", kTreadReg, 10, kInchFraction, 1}, {"FLOR", kFloorReg, 10, kInchFraction, 1},
    {"F-AR", kFootingArea, 264, kInch, 2},         {"B-AR", kBlockAreaReg, 128, kInch, 2},
    {"WTVol", kWeightPerVolume, 1.5, kTon, 0},         {"SPRG", kSpringReg, 45, kDegree, 0},
    {"B-LN", kBlockLengthReg, 16, kInchFraction, 1},
};

// Working registers of the trade functions, cleared by every clear.
const int kWorkingRegisters[] = {kPitchReg,     kRunReg,    kRiseReg,      kDiagReg,       kIrregularPitchReg, kStepReg,
                                 kIrregularRunReg, kDiameterReg, kArcReg, kLengthReg,     kWidthReg,          kCornerReg,
                                 kRakeBaseReg,  kTreadCountReg, kTreadWidthReg, kWorkReg54};

void LoadBool(const std::string& stem, bool& into, bool fallback) {
    into = ReadBoolSetting(ModelKey(stem)).value_or(fallback);
}

int16_t LoadWhole(const std::string& key, long low, long high, int16_t fallback) {
    auto v = ReadWholeSetting(key);
    if (!v || *v < low || *v > high) return fallback;
    return static_cast<int16_t>(*v);
}

bool IsPreferredUnit(int dim, long unit) {
    if (unit == 0) return true;
    // Lengths: the preference mode's list and the Preferences window's
    // (feet-inch, decimal feet, inch fraction, feet, inches, metres).
    if (dim == 1) {
        return unit == kFeetInch || unit == kDecimalFeet || unit == kInchFraction || unit == kMetre ||
               unit == kFeet || unit == kInch;
    }
    return unit == kFeet || unit == kYard || unit == kMetre;
}

// What a stored value may hold when it is read back.
enum class StoredKind { kMemory, kLength, kArea, kAngle, kWeight, kHeadroom, kFloor };

// The unit has a row in the unit table and suits the dimension: no unit for
// a plain number, a length unit raised to 1, 2 or 3, an angle unplain never.
bool UnitFitsDimension(int16_t unit, int16_t dim) {
    if (unit == 0) return dim == 0;
    if (!UnitInfo(unit).present) return false;
    if (unit <= kLastLengthUnit) return dim >= 1;
    if (IsAngleUnit(unit)) return dim == 0;
    return true;
}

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
        case StoredKind::kArea: return length && v.iDim == 2 && v.dValue > 0.0;
        case StoredKind::kAngle: return v.iUnit == kDegree;
        case StoredKind::kWeight: return v.iUnit >= kTon && v.iUnit <= kKilogram && v.dValue > 0.0;
    }
    return false;
}

struct StoredKey {
    const char* name;
    int reg;
    StoredKind kind;
};

// The stored values in the order they are read.
const StoredKey kStoredKeys[] = {
    {"T-WD", kTreadReg, StoredKind::kLength},
    {"eMem1", kMemoryTotal, StoredKind::kMemory},
    {"eMemoryCount", kMemoryCount, StoredKind::kMemory},
    {"FLOR", kFloorReg, StoredKind::kFloor},
    {"HDRM", kHeadroom, StoredKind::kHeadroom},
    {"R-HT", kRiserReg, StoredKind::kLength},
    {"OC", kOnCentreReg, StoredKind::kLength},
    {"F-AR", kFootingArea, StoredKind::kArea},
    {"B-AR", kBlockAreaReg, StoredKind::kArea},
    {"B-LN", kBlockLengthReg, StoredKind::kLength},
    {"SPRG", kSpringReg, StoredKind::kAngle},
    {"WTVol", kWeightPerVolume, StoredKind::kWeight},
    {"M1", kMemory1, StoredKind::kMemory},
    {"M2", kMemory1 + 1, StoredKind::kMemory},
    {"M3", kMemory1 + 2, StoredKind::kMemory},
};

// Reads a stored value into its register; a value that is missing, damaged
// or out of its range leaves the register as it is (its default).
void LoadStoredValue(const std::string& name, int r, StoredKind kind) {
    auto text = ReadSetting(ModelKey(name + "-"));
    if (!text) return;
    auto value = ParseStoredReal(*text);
    auto unit = ReadWholeSetting(ModelKey(name + " unit-"));
    auto dim = ReadWholeSetting(ModelKey(name + " dim-"));
    if (!value || !unit || !dim || *unit < 0 || *unit >= kUnitCodes || *dim < 0 || *dim > 3) return;
    const DimValue v{*value, static_cast<int16_t>(*dim), static_cast<int16_t>(*unit), 0, -1, false};
    if (!Plausible(kind, v)) return;
    Reg(r) = v;
}

}  // namespace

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
    Reg(kHeadroom) = kHeadroomDefault;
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
    if (level < 2) return;
    for (const auto& d : kStoredDefaults) {
        Reg(d.reg) = d.Value();
        SaveStoredValue(d.name, d.reg);
    }
    gPrefs.gixCurrentWeightPerCubic = kTon;
    WriteModelInt("gixCurrentWeightPerCubic-", kTon);
}

StoredRefusal RefusedStoredValue(const std::string& name, const DimValue& v) {
    for (const auto& key : kStoredKeys) {
        if (name != key.name) continue;
        switch (key.kind) {
            case StoredKind::kLength:
            case StoredKind::kArea:
            case StoredKind::kWeight: return v.dValue > 0.0 ? StoredRefusal::kNone : StoredRefusal::kNotAboveZero;
            case StoredKind::kFloor:
                if (v.dValue <= 0.0) return StoredRefusal::kNotAboveZero;
                return InInches(v) > kMostFloorInches ? StoredRefusal::kAboveFloorLimit : StoredRefusal::kNone;
            case StoredKind::kAngle: return v.dValue < 0.0 ? StoredRefusal::kNegative : StoredRefusal::kNone;
            default: return StoredRefusal::kNone;
        }
    }
    return StoredRefusal::kNone;
}

void LoadModelSettings() {
    gPrefs.gixCurrentWeightPerCubic = LoadWhole(ModelKey("gixCurrentWeightPerCubic-"), kTon, kKilogram, kTon);
    LoadBool("gbIsPermExponentEnabled-", gPrefs.gbIsPermExponentEnabled, false);
    gPrefs.gbIsExponentEnabled = gPrefs.gbIsPermExponentEnabled;
    LoadBool("gbIsDegreeFloat-", gPrefs.gbIsDegreeFloat, false);
    LoadBool("gbIsRafterAscending-", gPrefs.gbIsRafterAscending, false);
    LoadBool("gbIsRafterAlignmentDifferent-", gPrefs.gbIsRafterAlignmentDifferent, false);
    LoadBool("gbIsRakeAscending-", gPrefs.gbIsRakeAscending, false);
    LoadBool("gbIsArchStudInside-", gPrefs.gbIsArchStudInside, false);
    LoadBool("gbIsLinearMetricFloat-", gPrefs.gbIsLinearMetricFloat, false);
    LoadBool("gbFixedFraction-", gPrefs.gbFixedFraction, false);
    gPrefs.gixPermanentDenominatorAccuracy = LoadWhole(ModelKey("gixPermanentDenominatorAccuracy-"), 0, 5, 3);
    gPrefs.gixDenominatorAccuracy = gPrefs.gixPermanentDenominatorAccuracy;
    // Defaults first, so that whatever cannot be read stays at its default.
    for (const auto& d : kStoredDefaults) Reg(d.reg) = d.Value();
    Reg(kHeadroom) = kHeadroomDefault;
    for (int r : {int{kMemoryTotal}, int{kMemoryCount}, kMemory1 + 0, kMemory1 + 1, kMemory1 + 2}) Reg(r) = DimValue{};
    for (const auto& s : kStoredKeys) LoadStoredValue(s.name, s.reg, s.kind);
    // The memory count is a plain whole number.
    DimValue& count = Reg(kMemoryCount);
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
    WriteBoolSetting("AlwaysOnTop", false);
    WriteBoolSetting("ViewTape", false);
    WriteBoolSetting("GridView", false);
    WriteSetting("CompanyInfo", "Company name or project name (optional)");
    WriteBoolSetting("Hotkeys", false);
    for (const auto& d : kStoredDefaults) WriteStoredValue(d.name, d.Value());
    WriteStoredValue("HDRM", kHeadroomDefault);
    for (const char* memory : {"eMem1", "eMemoryCount", "M1", "M2", "M3"}) WriteStoredValue(memory, DimValue{});
    gMachine.gsCalc = saved;
}

}  // namespace jl
