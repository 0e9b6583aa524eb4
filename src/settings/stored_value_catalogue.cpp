/*
 * Holds the fixed table of stored values, each with its register, kind, default, panel word,
 * digit, labels, dialog row, save order and reset order. StoredValueCatalogue exposes the whole
 * table, and FindStoredValue looks up one entry by name.
 */
#include "settings/stored_value_catalogue.h"

#include <cstring>

#include "numbers/units.h"

namespace jl {

namespace {

// A length default is kept in inches with the inch-fraction unit; Length(10) is 10 inches.
constexpr DimValue Length(double inches) { return DimValue{inches, 1, kInchFraction, 0, -1, false}; }
// An area default is kept in square inches, so Area(264) is 264 with the inch unit in dimension 2.
constexpr DimValue Area(double squareInches) { return DimValue{squareInches, 2, kInch, 0, -1, false}; }
constexpr DimValue kZero{};

// Columns: name, register, kind, default, word, digit, label, field,
// standard only, dialog row, save order, reset order.
const StoredValueSpec kCatalogue[] = {
    {"T-WD", kTreadReg, StoredKind::kLength, Length(10), "T-WD", 9, "Desired Tread", "Desired Tread", false, 2, 2, 2},
    {"eMem1", kMemoryTotal, StoredKind::kMemory, kZero, nullptr, -1, nullptr, nullptr, false, -1, -1, -1},
    {"eMemoryCount", kMemoryCount, StoredKind::kMemory, kZero, nullptr, -1, nullptr, nullptr, false, -1, -1, -1},
    {"FLOR", kFloorReg, StoredKind::kFloor, Length(10), "FLOR", 8, "Floor Height", "Floor Height", false, 8, 8, 3},
    // Headroom: 80 inches, shown in feet and inches; the dialog offers it
    // from a list by the inch.
    {"HDRM", kHeadroom, StoredKind::kHeadroom, DimValue{80.0, 1, kFeetInch, 0, -1, false}, nullptr, -1, "Headroom",
     "Headroom", false, 7, 3, -1},
    {"R-HT", kRiserReg, StoredKind::kLength, Length(7.5), "R-HT", 7, "Desired Riser", "Desired Riser", false, 1, 1, 1},
    {"OC", kOnCentreReg, StoredKind::kLength, Length(16), "OC  ", 5, "On Center", "On Center", false, 0, 0, 0},
    {"F-AR", kFootingArea, StoredKind::kArea, Area(264), "F-AR", 6, "Footing Area", "Footing Area", true, 3, 4, 4},
    // The block values are stored through Store 4.
    {"B-AR", kBlockAreaReg, StoredKind::kArea, Area(128), "B-AR", -1, "Block Area", "Block Area", true, 4, 5, 5},
    {"B-LN", kBlockLengthReg, StoredKind::kLength, Length(16), "B-LN", -1, "Block Length", "Block Length", true, 5, 6,
     8},
    {"SPRG", kSpringReg, StoredKind::kAngle, DimValue{45, 0, kDegree, 0, -1, false}, nullptr, -1,
     "Spring Angle Degrees", "Spring Angle", false, 9, 9, 7},
    {"WTVol", kWeightPerVolume, StoredKind::kWeight, DimValue{1.5, 0, kTon, 0, -1, false}, nullptr, -1, "Weight",
     "Weight", false, 6, 7, 6},
    {"M1", kMemory1, StoredKind::kMemory, kZero, nullptr, -1, nullptr, nullptr, false, -1, -1, -1},
    {"M2", static_cast<Register>(kMemory1 + 1), StoredKind::kMemory, kZero, nullptr, -1, nullptr, nullptr, false, -1,
     -1, -1},
    {"M3", static_cast<Register>(kMemory1 + 2), StoredKind::kMemory, kZero, nullptr, -1, nullptr, nullptr, false, -1,
     -1, -1},
};

}  // namespace

// The span covers every row, in table order, which is the order the load and write-defaults loops
// use.
std::span<const StoredValueSpec> StoredValueCatalogue() { return kCatalogue; }

const StoredValueSpec* FindStoredValue(const char* name) {
    // A linear search that returns the first exact match. Names are unpadded, so "OC" matches even
    // though its panel word is "OC  ".
    for (const auto& spec : kCatalogue) {
        if (std::strcmp(spec.name, name) == 0) return &spec;
    }
    // An unknown name gives nullptr; `name` must not be null.
    return nullptr;
}

}  // namespace jl
