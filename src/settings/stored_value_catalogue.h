// The stored values: every value the calculator keeps in the settings store
// under a name of its own (the trade values, the headroom and the memory),
// once, with everything the store, the Store and Rcl keys and the stored
// values dialog need to know of it.
#pragma once

#include <span>

#include "machine/dim_value.h"
#include "machine/registers.h"

namespace jl {

// What a stored value may hold: the rule that reads it back from the store
// and that refuses it at Store.
enum class StoredKind { kMemory, kLength, kArea, kAngle, kWeight, kHeadroom, kFloor };

struct StoredValueSpec {
    const char* name;         // key stem in the store: "OC" is kept as "OC-K217", "OC unit-K217", ...
    Register reg;
    StoredKind kind;
    DimValue defaultValue;    // lengths in inches; the memory starts at zero
    const char* word;         // the left word of Store or Rcl and a digit; nullptr without one
    int digit;                // Store or Rcl and this digit reach it; -1 for none
    const char* label;        // the dialog's row caption; nullptr when the dialog has no row
    const char* field;        // the row's name in the dialog's messages
    bool standardOnly;        // the trig model has no such value: no row, no digit
    int dialogRow;            // the row of the dialog from the top; -1 for none
    int saveOrder;            // the order the dialog's OK saves in; -1 when it does not
    int resetOrder;           // the order a reset of all values puts the defaults back in; -1 when it does not
};

// Every stored value, in the order the store is read.
std::span<const StoredValueSpec> StoredValueCatalogue();

// The entry of `name`, or nullptr.
const StoredValueSpec* FindStoredValue(const char* name);

// The floor height is at most 15 feet.
constexpr double kMostFloorInches = 180.0;

}  // namespace jl
