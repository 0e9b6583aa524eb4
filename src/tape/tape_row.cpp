/*
 * Turns the display and the engine's requests into normalised rows of the paper tape. WriteRow is
 * the core: it writes nothing while pasting, for silent labels, for diagnostic displays or for a
 * blank row over a blank current row, and otherwise cleans the value, unit and label texts (upper
 * case, collapsed blanks, sign placement, exponent form, decimal places) before setting four cells
 * of the current row after GrowTape. TapeReading and TapeUnitWords read the display fields into a
 * number text and unit words; display-based rows, row zero and EqualsFixUp all use them. Requested
 * rows and after-key rows wait in gTape and are swapped out before being written. EqualsFixUp
 * depends on WriteRow having recorded gTape.equalsRow for the latest equals row.
 */
#include "tape/tape_row.h"

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "display/panel.h"
#include "machine/words.h"
#include "machine/state.h"
#include "numbers/chain.h"
#include "machine/registers.h"
#include "tape/tape.h"
#include "tape/tape_number.h"
#include "tape/tape_text.h"

namespace jl {

using namespace tape_text;

namespace {

// A four-character left word ending in "_" marks a negative value; the tape
// writes the full word.
struct LeftWordCode {
    const char* code;
    const char* word;
    // True for codes that ExpandLeftWordCodes writes out only in a unit cell; a label cell keeps
    // DIA_ and CON_ as they are.
    bool unitCellOnly;
};

// Replaced in table order over the whole text, so each code here becomes its word wherever it
// appears.
const LeftWordCode kLeftWordCodes[] = {
    {"MET_", "MET", false},  {"HGH_", "HGHT", false}, {"WDT_", "WDTH", false}, {"LNT_", "LNTH", false},
    {"RUN_", "RUN", false},  {"ACR_", "ACRE", false}, {"PER_", "PER", false},  {"ROO_", "ROOM", false},
    {"WAL_", "WALL", false}, {"M-1_", "M-1", false},  {"M-2_", "M-2", false},  {"M-3_", "M-3", false},
    {"M+ _", "M+", false},   {"M- _", "M-", false},   {"TTL_", "TTL", false},  {"AVG_", "AVG", false},
    {"RIS_", "RISE", false}, {"T-W_", "T-WD", false}, {"OPE_", "OPEN", false}, {"STR_", "STRG", false},
    {"%GR_", "%GRD", false}, {"SLP_", "SLP", false},  {"ARE_", "AREA", false}, {"VOL_", "VOL", false},
    {"PTC_", "PTCH", false}, {"RSR_", "RSRS", false}, {"TRD_", "TRDS", false}, {"DIA_", "DIAG", true},
    {"CON_", "", true},
};

// Left words that name the unit of the value shown.
const std::array<const char*, 5> kUnitLeftWords = {"ACRE", "KG", "BDFT", "LBS", "MET"};

// Labels that are error words or marks rather than names: no row.
const std::array<const char*, 6> kSilentLabels = {"\xB0", "DMS", "DIM", "ENT", "TRIG", "MATH"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent marks of a value brought to one form: "1.5^ 12", "1.5^ -12".
std::string NormaliseExponent(std::string value) {
    // One exponent form: a trailing exponent-minus character becomes "^ -", and a blank is
    // inserted after any caret not followed by one, so "1.5^12" reads "1.5^ 12".
    ReplaceAll(value, std::string(1, kExponentMinus), "^ -");
    for (size_t at = value.find('^'); at != std::string::npos; at = value.find('^', at + 1)) {
        if (at + 1 < value.size() && value[at + 1] != ' ') value.insert(at + 1, " ");
    }
    ReplaceAll(value, "^  ", "^ ");
    // A value carrying the \xB0 or \xBA mark loses every caret.
    if (value.find_first_of("\xB0\xBA") != std::string::npos) ReplaceAll(value, "^", "");
    while (EndsWith(value, "^") || EndsWith(value, "^ ")) value.erase(value.rfind('^'));
    // Stray carets around a minus are folded so the exponent reads "^ -" directly before its
    // digits, e.g. "1.5^ - 12" becomes "1.5^ -12".
    ReplaceAll(value, "^-^", "-^");
    ReplaceAll(value, "^ -^", "^ -");
    ReplaceAll(value, "^ - ", "^ -");
    return value;
}

// At most one minus, directly before the number; a word stays as it is.
std::string PlaceSign(const std::string& value, bool negative) {
    size_t i = 0;
    // Every minus and blank in the leading run is consumed, and any minus found there makes the
    // value negative: "- -12" gives "-12" even when negative came in false.
    while (i < value.size() && (value[i] == '-' || value[i] == ' ')) {
        if (value[i] == '-') negative = true;
        ++i;
    }
    const std::string rest = value.substr(i);
    // A rest that starts with neither a digit nor the separator (an error word, a unit) returns
    // the original text, leading minus included, and the negative flag is ignored.
    if (rest.empty() || !(IsDigit(rest[0]) || rest[0] == TapeSeparator())) return value;
    return negative ? "-" + rest : rest;
}

// A whole number gets its separator; decimals go to the tape's places.
std::string NumberCell(const std::string& value) {
    const char sep = TapeSeparator();
    // A whole number such as "12" becomes "12." (with '.' as the separator) before rounding, so it
    // is padded to the tape's places like any decimal.
    if (IsNumeric(value, sep) && value.find(sep) == std::string::npos) return TapeNumber(value + sep);
    // Exponent forms and texts without a separator (fractions such as "1 1/2") pass through
    // unchanged.
    if (value.find(sep) != std::string::npos && value.find('^') == std::string::npos) return TapeNumber(value);
    return value;
}

std::string UnitCell(TapeKind kind, std::string unit) {
    // An all-clear row never has a unit.
    if (kind == kTapeAllClear) return {};
    // Any unit text containing BDFT is reduced to that word alone.
    if (unit.find("BDFT") != std::string::npos) unit = "BDFT";
    // "M+ M…" and "M- M…" lose only the first three characters, leaving the "M " mark for the step
    // below; "M+FT" loses just "M+".
    if (StartsWith(unit, "M+ M") || StartsWith(unit, "M- M")) {
        unit.erase(0, 3);
    } else if (StartsWith(unit, "M+") || StartsWith(unit, "M-")) {
        unit.erase(0, 2);
    }
    // The memory mark in front of the words.
    unit = TrimBlanks(unit);
    if (StartsWith(unit, "M ")) unit.erase(0, 2);
    // CON_ is removed before expansion, so it never reaches the unit cell as a code.
    ReplaceAll(unit, "CON_", "");
    return TrimBlanks(ExpandLeftWordCodes(unit, true));
}

std::string LabelCell(TapeKind kind, const std::string& label) {
    // A function row whose label is exactly "_" gets an empty label.
    if (kind == kTapeAllClear || (kind == kTapeFunction && label == "_")) return {};
    return TrimBlanks(ExpandLeftWordCodes(label, false));
}

bool ShownNegative() {
    const std::string left = DisplayField(kLeftField);
    // The left field is checked untrimmed: only a four-character word ending in '_' (such as
    // "LNT_") marks a negative value.
    return StartsWith(TrimBlanks(DisplayField(kMainField)), "-") || (left.size() == 4 && left[3] == '_');
}

// The lengths of the annunciator words and of the whole line of them.
struct AnnunciatorLayout {
    // One length per annunciator word; width is their sum, the number of characters the words take
    // at the right end of the annunciator line.
    std::array<size_t, std::tuple_size_v<decltype(gasAnnunciatorWord)>> sizes{};
    size_t width = 0;
    AnnunciatorLayout() {
        for (size_t i = 0; i < sizes.size(); ++i) {
            sizes[i] = std::char_traits<char>::length(gasAnnunciatorWord[i]);
            width += sizes[i];
        }
    }
};

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The lit words of the annunciator line, a blank between words; single
// letters side by side make one word (LB, CM, MM).
std::string AnnunciatorWords() {
    // The layout is computed once, on the first call.
    static const AnnunciatorLayout layout;
    const std::string_view line = DisplayField(kAnnunciatorField);
    // A line shorter than all the words together is returned unchanged, blanks included.
    if (line.size() < layout.width) return std::string(line);
    // The words fill the last width characters of the line; with a 30-character line and a width
    // of 24, the first word starts at index 6.
    size_t at = line.size() - layout.width;
    std::string words;
    bool lastSingle = false;
    for (size_t size : layout.sizes) {
        std::string_view slice = line.substr(at, size);
        at += size;
        if (IsBlank(slice)) {
            // A blank slot breaks a run of single letters, so "L", blank, "B" gives "L B".
            lastSingle = false;
            continue;
        }
        // Safe from npos because blank slices were skipped above; each lit word is trimmed on both
        // sides.
        slice.remove_prefix(slice.find_first_not_of(' '));
        slice.remove_suffix(slice.size() - 1 - slice.find_last_not_of(' '));
        const bool single = size == 1;
        // Single-letter slots lit side by side join with no blank, so "L" then "B" gives "LB".
        if (!words.empty() && !(single && lastSingle)) words += ' ';
        words += slice;
        lastSingle = single;
    }
    return words;
}

}  // namespace

void FillTapeRowZero() {
    // Row zero is written with the operator kind, so its unit is never cleared the way an
    // all-clear row's unit is.
    SetTapeCell(0, kTapeValue, NumberCell(TapeReading()));
    SetTapeCell(0, kTapeUnit, UnitCell(kTapeOperator, UpperCase(CollapseBlanks(TapeUnitWords()))));
}

std::string TapeLeftWord() { return TrimBlanks(DisplayField(kLeftField)); }

bool ShowsDiagnostic() {
    const std::string left = TapeLeftWord();
    // Exact matches only, against the trimmed left field.
    return left == "BLD" || left == "8888" || left == "3_20";
}

std::string ExpandLeftWordCodes(std::string text, bool unitCell) {
    // Every code ends in '_', so text without one needs no scan.
    if (text.find('_') == std::string::npos) return text;
    for (const auto& c : kLeftWordCodes) {
        if (c.unitCellOnly && !unitCell) continue;
        ReplaceAll(text, c.code, c.word);
    }
    return text;
}

std::string TapeReading() {
    const char sep = TapeSeparator();
    std::string main = TrimBlanks(DisplayField(kMainField));
    // The sign is read from the display before the leading minus and blanks are stripped from the
    // main field, and it is put back only at the end.
    bool negative = ShownNegative();
    size_t i = 0;
    while (i < main.size() && (main[i] == '-' || main[i] == ' ')) ++i;
    main.erase(0, i);
    bool exponentMinus = false;
    // A trailing exponent-minus on the main field, or a leading one on the fraction, makes the
    // exponent negative.
    if (!main.empty() && main.back() == kExponentMinus) {
        exponentMinus = true;
        main = TrimBlanks(main.substr(0, main.size() - 1));
    }
    std::string fraction = TrimBlanks(gPanel.gsFractionText);
    if (!fraction.empty() && fraction[0] == kExponentMinus) {
        exponentMinus = true;
        fraction.erase(0, 1);
    }
    // A mantissa counts as decimal only when the separator is followed by more digits: "1.5"
    // counts, "2." does not.
    const bool decimalMantissa = main.find(sep) != std::string::npos && !EndsWith(main, std::string(1, sep));
    // While an entry is open the entry's own exponent flag decides; otherwise extended digits on a
    // decimal mantissa are read as an exponent.
    const bool exponent = exponentMinus || (gEntry.gbEntryActive ? gEntry.gtEntry.bExponent
                                                                 : gPanel.gbExtendedDigits && decimalMantissa);
    std::string reading = main;
    if (fraction.empty()) {
    } else if (fraction.find('/') != std::string::npos || fraction[0] == kDegreeSign) {
        reading += " " + fraction;
    } else if (exponent) {
        // "2." with exponent "12" gives "2^ 12"; "1.5" with a negative exponent "12" gives "1.5^
        // -12".
        if (EndsWith(reading, std::string(1, sep))) reading.pop_back();
        reading += "^ " + std::string(exponentMinus ? "-" : "") + fraction;
    } else {
        reading += fraction;   // the extra digits of a long number, or cents
    }
    // An empty reading gets no sign.
    return negative && !reading.empty() ? "-" + reading : reading;
}

std::string TapeUnitWords() {
    std::string line = AnnunciatorWords();
    std::string word = TapeLeftWord();
    // The negative mark is dropped so "ACR_" compares as "ACR".
    if (!word.empty() && word.back() == '_') word.pop_back();
    for (const char* unitWord : kUnitLeftWords) {
        const std::string full = unitWord;
        // A three-letter left word matches the unit word it begins, so "ACR" gives "ACRE"; longer
        // words must match exactly.
        if (!word.empty() && (word == full || (word.size() == 3 && StartsWith(full, word)))) {
            return full + " " + line;
        }
    }
    return line;
}

namespace {

void WriteRow(TapeKind kind, const std::string& valueIn, const std::string& unitIn, const std::string& labelIn,
              const std::string& prefixIn) {
    // Replayed keys of a paste write no rows.
    if (gKey.gbPasting) return;
    std::string value = valueIn, unit = unitIn, label = labelIn, prefix = prefixIn;
    if (kind == kTapeFunction) {
        if (TrimBlanks(label) == "MET") label.clear();
        ReplaceAll(value, "DMS", "");
    }
    const TapeCells& current = gTape.rows[CurrentTapeRow()].cells;
    const bool blankRow = IsBlank(value) && IsBlank(unit) && IsBlank(label) && IsBlank(prefix);
    // A blank row is skipped only when the current row is also blank, so blank rows never repeat.
    if (blankRow && IsBlank(current[0]) && IsBlank(current[1]) && IsBlank(current[2]) && IsBlank(current[3])) return;
    // On an empty tape with an arithmetic operator pending, row zero first takes the operand from
    // the display and the operator sign as its label.
    if (TapeRows() == 0 && IsArithmeticOperator(CurrentOperator())) {
        FillTapeRowZero();
        SetTapeCell(0, kTapeLabel, OperatorSign(CurrentOperator()));
    }
    const std::string trimmedLabel = TrimBlanks(label);
    for (const char* silent : kSilentLabels) {
        // This return comes after row zero may already have been filled above.
        if (trimmedLabel == silent) return;
    }
    value = UpperCase(CollapseBlanks(value));
    // Memory register names are removed from the value text.
    for (const char* memory : {"M-1", "M-2", "M-3"}) ReplaceAll(value, memory, "");
    ReplaceAll(value, "//", "/");
    if (ShowsDiagnostic()) return;
    bool negative = false;
    value = TrimBlanks(value);
    // A trailing '_' in the value marks it negative, as in the left-word codes.
    if (EndsWith(value, "_")) {
        value.pop_back();
        negative = true;
    }
    unit = UpperCase(CollapseBlanks(unit));
    ReplaceAll(unit, "STORED", "");
    if (kind == kTapeUnitResult && StartsWith(unit, "_ ")) unit.erase(0, 2);
    label = UpperCase(CollapseBlanks(label));
    if (kind == kTapeSeparator) value = unit = label = prefix = "";

    GrowTape();
    const size_t row = CurrentTapeRow();
    value = TrimBlanks(value);
    // These kinds also take their sign from the display.
    if ((kind == kTapeFunction || kind == kTapeUnitResult || kind == kTapeEquals) && ShownNegative()) negative = true;
    if (EndsWith(TrimBlanks(label), "_")) negative = true;
    // Any value containing "0FL0" becomes just that text, with no unit, label or sign.
    if (value.find("0FL0") != std::string::npos) {
        value = "0FL0";
        unit.clear();
        label.clear();
        negative = false;
    }
    // A trailing slash is dropped and takes any '$' out of the unit.
    if (EndsWith(value, "/")) {
        value.pop_back();
        ReplaceAll(unit, "$", "");
    }
    value = NormaliseExponent(value);
    value = NumberCell(PlaceSign(value, negative));
    if (kind == kTapeSeparator || kind == kTapeAllClear) value.clear();
    // Everything after the word ERROR (found without regard to case) is cut off: "ERROR 3" becomes
    // "ERROR".
    if (const size_t error = UpperCase(value).find("ERROR"); error != std::string::npos) value.resize(error + 5);
    // PlaceSign returns words unchanged, so a doubled minus can survive to here.
    ReplaceAll(value, "--", "-");
    SetTapeCell(row, kTapeValue, TrimBlanks(value));
    SetTapeCell(row, kTapeUnit, UnitCell(kind, unit));
    SetTapeCell(row, kTapeLabel, LabelCell(kind, label));
    SetTapeCell(row, kTapePrefix, TrimBlanks(prefix));
    // Recorded so EqualsFixUp can rewrite this row after the key's refresh.
    if (kind == kTapeEquals) gTape.equalsRow = row;
}

}  // namespace

void WriteRequestedRows() {
    // Taken first: a row written below never asks for another.
    std::vector<RequestedRow> requested;
    // The queue is emptied before any row is written, so the loop works on its own copy of the
    // requests.
    requested.swap(gTape.requested);
    for (const auto& r : requested) {
        if (r.fromDisplay) {
            // Display-based requests read the display when they are written, not when they were
            // asked for.
            WriteRow(r.kind, TapeReading(), TapeUnitWords(), r.label, r.prefix);
        } else {
            WriteRow(r.kind, r.value, r.unit, r.label, r.prefix);
        }
    }
}

void TapeRow(TapeKind kind, const std::string& value, const std::string& unit, const std::string& label,
             const std::string& prefix) {
    // Pending requested rows go first so they appear above this one.
    WriteRequestedRows();
    WriteRow(kind, value, unit, label, prefix);
}

void EqualsFixUp() {
    const size_t row = gTape.equalsRow;
    // The recorded row is consumed on every call, so each equals row is fixed up at most once.
    gTape.equalsRow = kNoTapeRow;
    // Only right after the equals key, outside a paste, and only while the equals row is still the
    // current row.
    if (gKey.gbPasting || gKey.giLastKey != kEquals || row != CurrentTapeRow()) return;
    const DimValue& shown = DisplayValue();
    // Only dimensions 0 to 3 have an entry in the preferred-unit table.
    if (shown.iDim < 0 || shown.iDim > 3) return;
    if (shown.iUnit != gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(shown.iDim)]) return;
    // The sign already written in the cell is kept as well as any minus in the fresh reading.
    const bool beganMinus = StartsWith(TapeCell(row, kTapeValue), "-");
    std::string value = NormaliseExponent(PlaceSign(TapeReading(), beganMinus));
    std::string packed = value;
    ReplaceAll(packed, " ", "");
    // A reading that is numeric once its blanks are removed is written packed and rounded; other
    // readings (fractions, exponents) keep their normalised blanks.
    if (IsNumeric(packed, TapeSeparator())) {
        value = packed;
        if (value.find('^') == std::string::npos) value = TapeNumber(value);
    }
    SetTapeCell(row, kTapeValue, value);
    // The unit is written with the equals kind, so it is never cleared the way an all-clear row's
    // unit is.
    SetTapeCell(row, kTapeUnit, UnitCell(kTapeEquals, UpperCase(CollapseBlanks(TapeUnitWords()))));
}

void WriteRowsAfterKey() {
    std::vector<RowAfterKey> rows;
    // Swapped out first, so rows queued while these are written stay for the next call.
    rows.swap(gTape.afterKey);
    for (const auto& row : rows) {
        // Each row reads the display now; square-root rows carry no unit words.
        TapeRow(row.kind, TapeReading(), row.kind == kTapeSquareRoot ? std::string() : TapeUnitWords(), row.label,
                row.prefix);
    }
}

void DropRowsAfterKey() { gTape.afterKey.clear(); }

}  // namespace jl
