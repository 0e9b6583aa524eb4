/*
 * Builds the number being keyed in an EntryRecord and turns it into a DimValue in X. The record
 * moves through stages. Stage 0 holds the main digits. Stage 1 holds the second field: inches
 * after feet, cents, exponent digits or minutes. Stage 2 holds the numerator, or the seconds of an
 * angle in degrees, minutes and seconds. Stage 3 holds the denominator. KeyNumber, PointKey,
 * FractionBarKey, ExponentKey and EntryUnit advance the stages, and BackspaceKey walks back
 * through them. EchoEntry renders the record while it is keyed; EntryToValue reads it into a
 * value, applying feet scaling, fraction accuracy and degree conversion.
 */
#include "numbers/entry.h"

#include <cmath>

#include "machine/panel_fields.h"
#include "machine/calc_error.h"
#include "numbers/chain.h"
#include "machine/state.h"
#include "numbers/formatting.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "machine/settings_access.h"

namespace jl {

namespace {

EntryRecord& E() { return gEntry.gtEntry; }

// Special units use the class from their table entry, and length units use their dimension, so
// feet counts as 1 and an area as 2.
int16_t EntryClass() {
    const EntryRecord& e = E();
    return e.iEntryUnit > kLastLengthUnit ? UnitInfo(e.iEntryUnit).unitClass : e.iEntryDim;
}

// The point is stored in sDigits, so with a point the limit of eight characters still leaves seven
// digits.
int DigitLimit() { return E().bPoint ? 8 : 7; }

bool IsFeetOrInchEntry() {
    const EntryRecord& e = E();
    return (e.iEntryUnit == kInch || e.iEntryUnit == kFeet) && e.iEntryDim <= 1;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Two-digit fields: a lone "0" gives way to the next digit, surplus digits are ignored.
void AppendTwo(std::string& field, char digit) {
    // Keying 3 after " 0" gives "3", after "3" gives "33", and after "33" the digit is dropped.
    if (field == "0" || field == " 0") {
        field = std::string(1, digit);
    } else if (field.size() < 2) {
        field += digit;
    }
}

void AppendMainDigit(char digit) {
    EntryRecord& e = E();
    // A whole-number entry that reads as zero starts over, so leading zeros never accumulate.
    if (!e.bPoint && ReadNumber(e.sDigits) == 0.0) e.sDigits.clear();
    const int limit = DigitLimit();
    const int size = static_cast<int>(e.sDigits.size());
    if (size >= limit) {
        // One eighth digit after a leading 1 (up to 19999999).
        const bool eighth = size == 7 && !e.bPoint && e.sDigits[0] == '1';
        if (!eighth) return;
    }
    e.sDigits += digit;
    if (e.bPoint) {
        ++e.iDecimalCount;
        WriteIntSetting("temp dec", e.iDecimalCount);
    }
}

void ResetRecord() { E() = EntryRecord{}; }

void BackspaceMain() {
    EntryRecord& e = E();
    // Backspace first drops a unit or mark and leaves the digits in place. Only an entry with no
    // unit loses characters.
    if (e.iEntryUnit != 0 || e.iEntryDim != 0 || e.bFeetMark || e.bInchMark) {
        e.iEntryUnit = 0;
        e.iEntryDim = 0;
        e.bFeetMark = false;
        e.bInchMark = false;
        return;
    }
    if (e.sDigits.size() <= 1) {
        ClearEntry();
        return;
    }
    // "12." backs up to "1" with the point cleared, while "3." clears the whole entry.
    if (e.sDigits.back() == '.') {
        // The point belongs to the digit before it.
        if (e.sDigits.size() <= 2) {
            ClearEntry();
            return;
        }
        e.sDigits.resize(e.sDigits.size() - 2);
        e.bPoint = false;
        return;
    }
    e.sDigits.pop_back();
    if (e.bPoint && e.iDecimalCount > 0) --e.iDecimalCount;
}

void BackspaceSecond() {
    EntryRecord& e = E();
    // Removing the inch mark leaves the feet mark, so the inches can be keyed again.
    if (e.bInchMark) {
        e.bInchMark = false;
        e.bFeetMark = true;
        return;
    }
    if (!IsBlank(e.sSecond)) {
        e.sSecond.pop_back();
        if (IsBlank(e.sSecond)) e.sSecond.clear();
        // Emptying the inches of a feet entry returns to the main digits and keeps the feet mark.
        if (e.sSecond.empty() && e.bFeetMark) e.iStage = 0;
        return;
    }
    // With the second field empty, the cents, exponent or inches state is dropped. Without a feet
    // mark, the backspace carries into the main digits.
    e.sSecond.clear();
    e.iStage = 0;
    e.bCents = false;
    e.bExponent = false;
    e.bExpNegative = false;
    if (!e.bFeetMark) BackspaceMain();
}

void BackspaceNumerator() {
    EntryRecord& e = E();
    if (!IsBlank(e.sNumerator)) {
        e.sNumerator.pop_back();
        if (IsBlank(e.sNumerator)) e.sNumerator.clear();
        return;
    }
    e.sNumerator.clear();
    // Undoes the second point: degrees "12" and minutes "30" become the plain number "12.30"
    // again.
    if (e.bDms) {
        e.sDigits += "." + e.sSecond;
        e.sSecond.clear();
        e.iEntryUnit = 0;
        e.bDms = false;
        e.iStage = 0;
        return;
    }
    // A feet entry at its numerator returns to the inches field and takes one more backspace
    // there.
    if (e.iEntryUnit == kFeet) {
        e.iStage = 1;
        BackspaceSecond();
        return;
    }
    e.iStage = 0;
    e.bCents = false;
    e.bExponent = false;
    e.bExpNegative = false;
    if (!e.bFeetMark) BackspaceMain();
}

// Pads inches to two characters, so "5" and "05" both show as " 5".
std::string InchesText(const std::string& inches) {
    if (inches.size() == 1) return " " + inches;
    if (inches.size() == 2 && inches[0] == '0') return std::string(" ") + inches[1];
    return inches;
}

}  // namespace

void ResetEntry() {
    ResetRecord();
    gEntry.gbEntryActive = false;
}

bool EntryAtInchPart() { return E().iStage >= 2 || E().bInchMark; }

void StartEntry() {
    const EntryRecord& e = E();
    bool continues = false;
    if (gEntry.gbEntryActive) {
        // An active entry continues only while the key can still add to it: no unit,
        // degrees-minutes-seconds, whole feet or inches, or a linear value with an exponent.
        // Otherwise the record starts over.
        continues = e.iEntryUnit == 0 || e.bDms ||
                    ((e.iEntryUnit == kInch || e.iEntryUnit == kFeet) && e.iEntryDim <= 1 && !e.bPoint) ||
                    (e.iEntryUnit <= kLastLengthUnit && e.iEntryDim <= 1 && e.bExponent);
    }
    if (!continues) {
        ResetRecord();
        gEntry.gbEntryActive = true;
    }
    SetModifiers(kModFresh);
}

void KeyNumber(int digit) {
    StartEntry();
    EntryRecord& e = E();
    const char c = static_cast<char>('0' + digit);
    // Digits go to the field of the current stage; only stage 0 falls through to the main-digit
    // logic below.
    switch (e.iStage) {
        case 3:
            AppendTwo(e.sDenominator, c);
            return;
        case 2:
            // Once the numerator has two digits and there is a feet or inch mark, the next digit
            // opens the denominator as if the bar had been keyed.
            if ((e.bFeetMark || e.bInchMark) && e.sNumerator.size() >= 2) {
                e.iStage = 3;
                e.bBar = true;
                e.sDenominator = std::string(1, c);
            } else {
                AppendTwo(e.sNumerator, c);
            }
            return;
        case 1:
            if (e.bCents) {
                // Cents keep every digit as keyed: .05 stays five cents.
                if (e.sSecond.size() < 2) e.sSecond += c;
            } else if (e.bExponent) {
                AppendTwo(e.sSecond, c);
            } else if (e.bInchMark || e.sSecond.size() >= 2) {
                e.iStage = 2;
                AppendTwo(e.sNumerator, c);
            } else {
                AppendTwo(e.sSecond, c);
            }
            return;
        default:
            break;
    }
    const int16_t cls = EntryClass();
    if (e.bDms) {
        e.iStage = 1;
        AppendTwo(e.sSecond, c);
    } else if (e.bFeetMark && !e.bPoint && cls <= 1) {
        if (static_cast<int>(e.sDigits.size()) <= DigitLimit() - 3) {
            e.iStage = 1;
            e.sSecond = std::string(1, c);
        } else {
            ResetRecord();
            gEntry.gbEntryActive = true;
            AppendMainDigit(c);
        }
    } else if (e.bInchMark && !e.bPoint && cls <= 1) {
        // A digit after the inch mark of a whole number goes straight to the numerator.
        e.iStage = 2;
        e.iEntryUnit = kInch;
        AppendTwo(e.sNumerator, c);
    } else {
        AppendMainDigit(c);
    }
}

void PointKey() {
    EntryRecord& e = E();
    if (gEntry.gbEntryActive) {
        if (e.bCents || IsFeetOrInchEntry()) return;
        if (e.bPoint) {
            const size_t point = e.sDigits.find('.');
            // A second point turns a plain or degree decimal with at most three whole digits into
            // degrees and minutes: "12.5" becomes "12" with minutes "05". More than two minute
            // digits is a form error.
            const bool eligible = (e.iEntryUnit == 0 || e.iEntryUnit == kDegree) && e.iStage != 2 && !e.bExponent &&
                                  !e.bDms && point != std::string::npos && point <= 3;
            if (!eligible) return;
            const std::string minutes = e.sDigits.substr(point + 1);
            if (minutes.size() > 2) RaiseCalcError(kMsgForm);
            e.sSecond = std::string(2 - minutes.size(), '0') + minutes;
            e.sDigits.resize(point);
            e.iEntryUnit = kDegree;
            e.bDms = true;
            e.iStage = 2;
            return;
        }
    }
    StartEntry();
    e.bPoint = true;
    if (e.sDigits.empty()) e.sDigits = "0";
    // If six or more characters were keyed before the point, the point switches to cents, and up
    // to two digits go to the second field.
    if (e.sDigits.size() > 5) {
        e.iStage = 1;
        e.bCents = true;
    }
    e.sDigits += '.';
}

void FractionBarKey() {
    if (ModifierPending(kModRcl)) {
        ClearModifiers(kModRcl);
        ShowAccuracy();
        return;
    }
    EntryRecord& e = E();
    if (!gEntry.gbEntryActive) {
        // With no entry, the key flips the sixty-fourths preference, but only if the shown value
        // displays as a fraction.
        if (ShowsAsFraction(DisplayValue())) gPrefs.gbSixtyFourths = !gPrefs.gbSixtyFourths;
        return;
    }
    const bool hasMark = e.bFeetMark || e.bInchMark;
    // The bar is refused for areas and above, right after a clear, after a second bar, a point, an
    // exponent or cents, for a unit other than a feet or inch mark, or for a feet part with no
    // room for inches.
    if (EntryClass() >= 2 || gEntry.afterClear || e.bBar || e.bPoint || e.bExponent || e.bCents ||
        (e.iEntryUnit != 0 && !hasMark) ||
        (e.bFeetMark && static_cast<int>(e.sDigits.size()) > DigitLimit() - 3)) {
        return;
    }
    if (e.bFeetMark) {
        e.iEntryUnit = kFeet;
        if (e.iStage == 1) {
            e.sNumerator = e.sSecond;
            e.sSecond = " 0";
        }
    } else if (e.iEntryUnit == 0) {
        e.bInchMark = true;
        e.iEntryUnit = kInch;
        e.iEntryDim = 1;
        // For a bare number, the last two digits become the numerator: "534" then the bar gives
        // the whole number "5" and numerator "34".
        if (e.iStage == 0) {
            const size_t take = e.sDigits.size() >= 2 ? 2 : e.sDigits.size();
            e.sNumerator = e.sDigits.substr(e.sDigits.size() - take);
            e.sDigits.resize(e.sDigits.size() - take);
        }
    }
    // Fields left empty get zeros, so the whole part, inches and numerator all read as numbers
    // before the denominator is keyed.
    if (e.sDigits.empty()) e.sDigits = "0";
    if (e.sNumerator.empty()) e.sNumerator = " 0";
    if (e.sSecond.empty()) e.sSecond = " 0";
    e.iStage = 3;
    e.bBar = true;
}

void ExponentKey() {
    EntryRecord& e = E();
    // Past the main digits, this key acts as the fraction bar.
    if (gEntry.gbEntryActive && e.iStage >= 1) {
        FractionBarKey();
        return;
    }
    if (gEntry.afterClear) return;
    // A full main field leaves no room for the exponent and raises the entry error.
    if (gEntry.gbEntryActive && static_cast<int>(e.sDigits.size()) >= DigitLimit()) RaiseCalcError(kMsgEntry);
    gPrefs.gbIsExponentEnabled = true;
    WriteBoolSetting(ModelKey("gbIsExponentEnabled-"), true);
    // The exponent belongs to the number being keyed, whatever its unit.
    if (gEntry.gbEntryActive) {
        SetModifiers(kModFresh);
    } else {
        StartEntry();
    }
    if (e.sDigits.empty()) e.sDigits = "0";
    e.iStage = 1;
    e.bExponent = true;
}

// The number being keyed takes the unit key: it has no unit yet, Inch
// follows Feet while the inches are keyed, or the same key comes again.
static bool EntryTakesUnit(int16_t unit) {
    const EntryRecord& e = E();
    if (!gEntry.gbEntryActive) return false;
    // gbUnitAgain lets a repeated unit key act on an entry that already has a unit.
    if (e.iEntryUnit == 0 || gKey.gbUnitAgain) return true;
    return unit == kInch && e.iEntryUnit == kFeet && e.iStage == 1 && !e.bInchMark;
}

bool EntryUnit(int16_t unit) {
    if (!EntryTakesUnit(unit)) return false;
    EntryRecord& e = E();
    if (unit <= kLastLengthUnit) {
        // Repeating a length unit cycles its dimension 1, 2, 3, 1; a first press sets dimension 1.
        e.iEntryDim = gKey.gbUnitAgain ? static_cast<int16_t>(e.iEntryDim % 3 + 1) : static_cast<int16_t>(1);
    }
    // An inch key after feet keeps the feet unit, and the inch mark records that inches were
    // named.
    if (!(unit == kInch && e.iEntryUnit == kFeet)) e.iEntryUnit = unit;
    e.bFeetMark = false;
    e.bInchMark = false;
    // In cents mode no mark is set, so EntryToValue treats the value as decimal feet or inches.
    if (!e.bCents) {
        if (unit == kFeet) e.bFeetMark = true;
        if (unit == kInch) e.bInchMark = true;
    }
    return true;
}

void BackspaceKey() {
    if (!gEntry.gbEntryActive) return;
    EntryRecord& e = E();
    switch (e.iStage) {
        case 3:
            if (!e.sDenominator.empty()) {
                e.sDenominator.pop_back();
                return;
            }
            e.bBar = false;
            e.iStage = 2;
            BackspaceNumerator();
            return;
        case 2: BackspaceNumerator(); return;
        case 1: BackspaceSecond(); return;
        default: BackspaceMain(); return;
    }
}

void ToggleEntrySign() {
    EntryRecord& e = E();
    if (e.bExponent) {
        e.bExpNegative = !e.bExpNegative;
    } else {
        e.bNegative = !e.bNegative;
    }
}

std::string EchoEntry() {
    const EntryRecord& e = E();
    std::string t = e.sDigits.empty() ? std::string("0.") : e.sDigits;
    // Also copies the entry's unit, dimension and sign to X and the panel while the number is
    // keyed.
    X().iUnit = e.iEntryUnit;
    X().iDim = e.iEntryDim;
    gPanel.gbNegative = e.bNegative;
    if (e.iEntryUnit == kFeet && e.iStage > 0 && !e.bExponent && !e.bCents) {
        t += "-" + InchesText(e.sSecond);
    }
    if (e.bDms && e.iStage > 0) {
        t = e.sDigits + "." + e.sSecond;
        if (e.sSecond.size() == 2 || e.iStage == 2) t += ".";
        if (e.iStage == 2) t += e.sNumerator;
    }
    int separators = 0;
    for (char c : t) separators += c == '.';
    // Keeps at most eight digits plus the points, so "12.30.15" keeps both of its points.
    if (t.size() > static_cast<size_t>(8 + separators)) t.resize(static_cast<size_t>(8 + separators));
    if (e.bExponent) {
        if (t.find('.') == std::string::npos) t += '.';
        // With an exponent, one character is dropped once the mantissa exceeds seven characters. A
        // trailing point stays and the digit before it is removed.
        if (t.size() > 7) {
            if (t.back() == '.') {
                t.erase(t.size() - 2, 1);
            } else {
                t.pop_back();
            }
        }
        t += e.bExpNegative ? std::string(1, kExponentMinus) : std::string(" ");
    }
    return t;
}

void EntryToValue() {
    const EntryRecord& e = E();
    DimValue v;
    v.iUnit = e.iEntryUnit;
    v.iDim = e.iEntryDim;
    double value = std::fabs(ReadNumber(e.sDigits));
    const double sign = e.bNegative ? -1.0 : 1.0;
    bool feetScaled = false;
    if (e.bExponent) {
        const double exponent = ReadNumber(e.sSecond) * (e.bExpNegative ? -1.0 : 1.0);
        // Feet or inches with an exponent become decimal feet or inches. Feet are scaled here, so
        // the general scaling below is skipped.
        value *= std::pow(10.0, exponent);
        if (v.iUnit == kFeet || v.iUnit == kInch) {
            if (IsFeetUnit(v.iUnit)) {
                value *= FeetScale(v.iDim);
                feetScaled = true;
            }
            if (v.iDim <= 1) v.iUnit = v.iUnit == kInch ? kDecimalInch : kDecimalFeet;
            gPanel.gbDecimalFeetInch = true;
        }
    } else if (e.bDms) {
        const double minutesSeconds = ReadNumber(e.sSecond) * 60.0 + ReadNumber(e.sNumerator);
        // For 12°30'15": (12×3600 + 30×60 + 15) / 3600 = 45015 / 3600 = 12.504166… degrees.
        value = (value * 3600.0 + minutesSeconds) / 3600.0;
        v.iUnit = kDms;
        v.iDim = 0;
    } else if (e.bCents) {
        if (v.iDim <= 1 && v.iUnit == kInch) v.iUnit = kDecimalInch;
        if (v.iDim <= 1 && v.iUnit == kFeet) v.iUnit = kDecimalFeet;
        if (v.iDim <= 1 && (IsFeetUnit(v.iUnit) || IsInchUnit(v.iUnit))) gPanel.gbDecimalFeetInch = true;
        std::string cents = e.sSecond;
        // Cents are padded on the right, so "5" reads as 50 cents and "05" as 5 cents. Two
        // decimals are kept only for nonzero cents.
        cents.resize(2, '0');
        value += ReadNumber(cents) / 100.0;
        if (ReadNumber(cents) != 0.0) v.iDecimals = 2;
    } else if (IsFeetOrInchEntry()) {
        if (!e.bPoint) {
            double fraction = 0.0;
            const double numerator = ReadNumber(e.sNumerator);
            if (!IsBlank(e.sDenominator)) {
                const double denominator = ReadNumber(e.sDenominator);
                if (denominator == 0.0) RaiseCalcError(kMsgMath);
                fraction = numerator / denominator;
                // Raises the denominator accuracy until the displayed denominator covers the keyed
                // one, capped at level 5.
                while (denominator > DisplayedDenominator() && gPrefs.gixDenominatorAccuracy < 5) {
                    ++gPrefs.gixDenominatorAccuracy;
                }
            } else {
                // Without a denominator, the numerator counts in the displayed denominator, so 3
                // reads as 3/16 when that denominator is 16.
                fraction = numerator / DisplayedDenominator();
            }
            const double inches = ReadNumber(e.sSecond) + fraction;
            if (v.iUnit == kFeet) {
                // For feet and inches, 5 ft 6 in gives (5×12 + 6) / 12 = 5.5 feet.
                value = (value * 12.0 + inches) / 12.0;
                v.iUnit = gPanel.gbDecimalFeetInch ? kDecimalFeet : kFeetInch;
            } else {
                value += inches;
                v.iUnit = gPanel.gbDecimalFeetInch ? kDecimalInch : kInchFraction;
            }
        } else {
            gPanel.gbDecimalFeetInch = true;
            v.iUnit = v.iUnit == kFeet ? kDecimalFeet : kDecimalInch;
        }
    }
    // A length unit keyed without a dimension counts as dimension 1.
    if (v.iUnit != 0 && v.iUnit <= kLastLengthUnit && v.iDim == 0) v.iDim = 1;
    // A feet unit is scaled once by FeetScale for its dimension, unless the exponent branch
    // already scaled it.
    if (IsFeetUnit(v.iUnit) && !feetScaled) value *= FeetScale(v.iDim);
    v.dValue = sign * value;
    CheckFinite(v.dValue);
    Reg(kLastKeyed) = v;
    X() = v;
}

void ClearEntry() {
    // Clear restores the permanent denominator accuracy and exponent setting, undoing changes made
    // by the fraction and exponent keys.
    gPrefs.gixDenominatorAccuracy = gPrefs.gixPermanentDenominatorAccuracy;
    gPrefs.gbIsExponentEnabled = gPrefs.gbIsPermExponentEnabled;
    WriteModelBool("gbIsExponentEnabled-", gPrefs.gbIsExponentEnabled);
    WriteModelInt("gixDenominatorAccuracy-", gPrefs.gixDenominatorAccuracy);
    gKey.gbPrefixRun = false;
    gKey.gbPercentResult = false;
    if (!gEntry.gbEntryActive) {
        gChain.giLastOperator = -1;
        // With no active entry, clearing a finished result also empties the chain and the operands
        // kept for a repeated equals.
        if (CurrentOperator() == 5) {
            ClearRegister(kLastRight);
            ClearRegister(kLastLeft);
            ClearChain();
        }
    }
    ResetEntry();
    ClearModifiers(kModFresh);
    gEntry.clearedSinceKey = true;
}

}  // namespace jl
