/*
 * Handles unit keys and the Deg/DMS key on a finished value. UnitKey first finishes the entry and
 * cancels a pending operator. A plain number then just receives the unit. Otherwise Feet and Inch
 * on a length switch between decimal and fraction forms, Metre pressed again gives millimetres,
 * and other units convert with density. The Fresh modifier, read before the operator step, is set
 * again after the result is committed.
 */
#include "numbers/unit_keys.h"

#include "machine/panel_fields.h"
#include "machine/calc_error.h"
#include "machine/state.h"
#include "numbers/arithmetic.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "numbers/formatting.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl {

void UnitKey(int16_t unit) {
    ClearModifiers(kModConv);
    const bool entryWasActive = gEntry.gbEntryActive;
    const bool fresh = ModifierPending(kModFresh);
    // Finish the number and cancel a pending operator: 5 + 3 then a unit
    // converts 8.
    OperatorKey(-1);
    LoadX(DisplayRegister());
    DimValue& x = X();
    // A plain number gets the unit without conversion. Lengths get dimension 1, and feet values
    // are held in inches: 5 and then Feet keeps 60.
    if (x.iUnit == 0) {
        x.iUnit = unit;
        if (unit <= kLastLengthUnit) {
            x.iDim = 1;
            if (IsFeetUnit(unit)) x.dValue *= 12.0;
            // A plain number given Feet or Inch shows as decimal feet or inches.
            if (unit == kFeet || unit == kInch) gPanel.gbDecimalFeetInch = true;
        }
        CommitResult();
        if (fresh) SetModifiers(kModFresh);
        return;
    }
    int16_t target = unit;
    // Decimal feet and then Feet gives feet-inch, and pressing again returns to decimal. A metric
    // length takes whichever form the panel's decimal flag selects.
    if (x.iUnit <= kLastLengthUnit && x.iDim == 1 && (unit == kFeet || unit == kInch)) {
        const int16_t decimal = unit == kFeet ? kDecimalFeet : kDecimalInch;
        const int16_t fraction = unit == kFeet ? kFeetInch : kInchFraction;
        if (x.iUnit == decimal) {
            target = fraction;
            gPanel.gbDecimalFeetInch = false;
        } else if (x.iUnit == fraction) {
            target = decimal;
            gPanel.gbDecimalFeetInch = true;
        } else {
            target = gPanel.gbDecimalFeetInch ? decimal : fraction;
        }
    }
    // Meter again at once toggles between metres and millimetres.
    if (unit == kMetre && gKey.gbUnitToggle) target = kMillimetre;
    ConvertWithDensity(kX, target);
    // Tape rows are written only when a finished value is converted, not while a number is being
    // keyed.
    if (!entryWasActive) RequestDisplayRow(kTapeUnitResult, "=", "");
    CommitResult();
    if (fresh) SetModifiers(kModFresh);
    if (!entryWasActive) TapeRowAfterKey(kTapeConversion, "", "CONV ");
}

void DegDmsKey() {
    ClearModifiers(kModConv | kModRcl | kModStore);
    FinishEntry(-1);
    DimValue& x = X();
    // A plain number or degrees become DMS with dimension 0, and DMS goes back to degrees. Other
    // units are only committed.
    if (x.iUnit == kDegree || x.iUnit == 0) {
        x.iUnit = kDms;
        x.iDim = 0;
    } else if (x.iUnit == kDms) {
        x.iUnit = kDegree;
    }
    CommitResult();
    gKey.giKeyPhase = kPhaseDegDms;
}

}  // namespace jl
