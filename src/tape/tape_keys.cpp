/*
 * Writes the tape rows that go with a key press. TapeBeforeKey runs before the dispatch: it writes
 * the rows that need the value as it stood, picks the label through KeyTapeLabel, and records in a
 * TapeKeyPress which path the rest takes. TapeAfterKey takes that record after the dispatch and
 * writes the label row and the rows that follow. The label tables are layered, so a later table's
 * entry replaces an earlier one for the same key.
 */
#include "tape/tape_keys.h"

#include <array>

#include "display/panel.h"
#include "machine/state.h"
#include "numbers/chain.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "tape/tape.h"
#include "tape/tape_row.h"
#include "tape/tape_text.h"

namespace jl {

using namespace tape_text;

namespace {

// A key's tape label: text with "&" asks for a labelled row, and an empty text writes none.
struct KeyLabel {
    KeyIndex key;
    const char* label;
};

// Labels of every model; the keys not named keep their caption.
const KeyLabel kFixedLabels[] = {
    {0, " & PerCU YD"}, {1, ""},         {2, ""},          {3, ""},           {4, " & blk"},    {5, " & OC"},
    {6, " & FTG"},      {7, " & R-HT"},  {8, " & FLOR"},   {9, " & T-WD"},    {17, " STOR"},    {18, " RCL"},
    {20, " PITCH"},     {21, " &RISE"},  {22, " &RUN"},    {23, " &DIAG"},    {24, " &HIP/V"},  {25, " &MITR"},
    {26, " &STAIR"},    {27, " &ARC"},   {28, " &CIRC"},   {29, " &JACK"},    {30, " M"},       {31, " &LNTH"},
    {32, " &WDTH"},     {33, " &HGHT"},  {34, " %"},       {35, " YD"},       {36, " FEET"},    {37, " INCH"},
    {39, ""},           {40, ""},        {41, ""},
};
// On the trig model the three dimension keys write the trig words, and keys 4 and 6 lose their
// labels.
const KeyLabel kTrigModelLabels[] = {
    {31, " &SINE"}, {32, " &COSINE"}, {33, " &TANGENT"}, {4, ""}, {6, ""},
};
const KeyLabel kConvLabels[] = {{10, " -"}, {11, " PI"}, {12, " 1/x"}, {34, " x^2"}};
const KeyLabel kConvTrigModelLabels[] = {{31, " & \xB0"}, {32, " & \xB0"}, {33, " & \xB0"}};
const KeyLabel kRclLabels[] = {
    {1, " & M1"}, {2, " & M2"}, {3, " & M3"}, {5, " & OC"}, {7, " & R-HT"}, {8, " & FLOOR"},
    {9, " & T-WD"}, {25, " & SPRG"}, {13, ""},
};
const KeyLabel kRclStandardModelLabels[] = {{4, " & BLK"}, {6, " & FTG"}};
// Applied after the Rcl tables, so with Conv pending these entries win over the Rcl ones.
const KeyLabel kConvOverRclLabels[] = {
    {1, " & KG"}, {2, " & ACRE"}, {3, " & MET Ton"}, {4, " & LB"}, {6, " & TON"},
    {7, " & CM"}, {8, " & BDFT"}, {9, " & MM"}, {13, "allclear"}, {19, " & M-"},
};

// Rcl M+ cycles through the total, the average and the count.
const std::array<const char*, 3> kMemoryCycleLabels = {" & TTL", " & AVG", " & CNT"};

// The words of the trig keys' operand rows.
const std::array<const char*, 3> kTrigWords = {"SINE", "COSINE", "TANGENT"};

// Scans the whole table, so the last entry for a key wins; a key not in the table keeps the label
// it came with.
template <size_t N>
void Apply(const KeyLabel (&table)[N], KeyIndex key, std::string& label) {
    for (const auto& entry : table) {
        if (entry.key == key) label = entry.label;
    }
}

bool TrigModel() { return gMachine.giCalcModel == 1; }

bool IsOperatorSign(const std::string& name) {
    return name == "+" || name == "-" || name == "\xD7" || name == "\xF7" || name == "=";
}

// The operand of a chain: the display register waits for its right operand.
bool ChainOperandShown() { return IsArithmeticOperator(DisplayValue().iOperator); }

void WriteKeyLabel(const std::string& labelIn, bool conv) {
    if (gKey.gbPasting) return;
    std::string label = labelIn;
    std::string prefix;
    // A label ending in RCL or STORE carries KeyTapeLabel's suffix: that word moves to the prefix
    // cell, and the row is named by the display's left word instead.
    if (EndsWith(label, "RCL") || EndsWith(label, "STORE")) {
        prefix = EndsWith(label, "RCL") ? "RCL" : "STORE";
        label = DisplayField(kLeftField) + "&";
    }
    // Labels without "&" write nothing, and nothing is written in the preferences mode.
    if (label.find('&') == std::string::npos || gPrefs.gbPrefMode) return;
    std::string name = label;
    ReplaceAll(name, "&", "");
    name = TrimBlanks(name);
    // Without a last key, every name, operator or not, takes the operator path below.
    const bool lastKey = gKey.giLastKey != kNoKey;
    const bool operatorName = name == "+" || name == "-" || name == "*" || name == "/" || name == "sqrt" || name == "=";
    if (!operatorName && lastKey) {
        if (IsNumeric(name, TapeSeparator())) return;
        if (!ChainOperandShown()) {
            // Any last key but digit 0 writes a function row under the key's name; after digit 0
            // the row depends on Conv and the entry state.
            if (gKey.giLastKey != kDigit0) {
                TapeRow(kTapeFunction, TapeReading(), TapeUnitWords(), name, prefix);
            } else if (conv && ShowsWeightPerVolume()) {
                // A density, not money: no dollar sign, and its own label.
                TapeRow(kTapeFunction, TapeReading(), TapeUnitWords(), "WT/V", prefix);
            } else if (conv) {
                TapeRow(kTapeFunction, "$" + TapeReading(), TapeUnitWords(), "COST", prefix);
            } else if (!gEntry.gbEntryActive) {
                TapeRow(kTapeFunction, DisplayField(kMainField), TapeUnitWords(), name, prefix);
            }
        } else if (name == "M+" || name == "M-") {
            TapeRow(kTapeMemory, TapeReading(), TapeUnitWords(), name, prefix);
        } else if (!name.empty()) {
            TapeRow(kTapeLabelOnly, "", TapeUnitWords(), name, prefix);
        }
        return;
    }
    // The tape shows the Latin-1 division and multiplication signs for the keypad's / and *.
    if (name == "/") name = "\xF7";
    if (name == "*") name = "\xD7";
    if (lastKey && !ChainOperandShown()) {
        const bool afterEquals = gKey.giLastKey == kEquals;
        TapeOperator(name);
        // Right after =, the operator only goes into the label cell through TapeOperator;
        // otherwise it also gets a row of its own with the reading.
        if (IsOperatorSign(name) && !afterEquals) TapeRow(kTapeOperator, TapeReading(), TapeUnitWords(), name, prefix);
    } else if (!(name == "=" && gKey.giLastKey == kMinus)) {
        const std::string dms = TapeLeftWord() == "DMS" ? " DMS" : "";
        TapeRow(kTapeOperand, TapeReading() + dms, TapeUnitWords(), name, prefix);
    }
}

}  // namespace

// Example: Rcl then key 5 gives " & OC" from the fixed and Rcl tables, then " & OC RCL". With Conv
// and Rcl both pending, key 1 ends as " & KG RCL".
std::string KeyTapeLabel(KeyIndex key) {
    const bool conv = ModifierPending(kModConv);
    const bool rcl = ModifierPending(kModRcl);
    std::string label = gMachine.shownKeys[static_cast<size_t>(key)].Caption;
    Apply(kFixedLabels, key, label);
    if (TrigModel()) Apply(kTrigModelLabels, key, label);
    if (conv) {
        Apply(kConvLabels, key, label);
        if (TrigModel()) Apply(kConvTrigModelLabels, key, label);
        // Under Conv the point is labelled with the other angle form: the degree sign when the
        // display is in DMS, DMS otherwise.
        if (key == kPoint) label = DisplayValue().iUnit == kDms ? " & \xB0" : " & DMS";
    }
    if (rcl) {
        Apply(kRclLabels, key, label);
        if (!TrigModel()) Apply(kRclStandardModelLabels, key, label);
    }
    if (conv) Apply(kConvOverRclLabels, key, label);
    if (key == kPoint && !conv) label.clear();
    if (key == kFractionBar) label = " \\";
    // The Rcl key itself writes nothing. Any other key gains an RCL or STORE suffix, which
    // WriteKeyLabel turns into the row's prefix.
    if (key == kRcl) {
        label.clear();
    } else {
        if (rcl) label += " RCL";
        if (ModifierPending(kModStore)) label += " STORE";
    }
    if (key == kConv) label.clear();
    return label;
}

TapeKeyPress TapeBeforeKey(KeyIndex key) {
    TapeKeyPress press;
    press.key = key;
    // A switched-off calculator writes nothing; On/C writes its own row.
    // Neither do the keys that step through or leave the review tape.
    if (key < 0 || key >= kKeyCount || !gKey.gbPowerOn || gKey.gbTapeReview) return press;
    press.conv = ModifierPending(kModConv);
    // With Rcl or Store pending, the label is fixed now and the whole row is written after the
    // dispatch.
    if (ModifierPending(kModRcl | kModStore)) {
        press.label = KeyTapeLabel(key);
        press.path = TapeKeyPress::Path::kAfterPrefix;
        return press;
    }
    const char* unaryWord = nullptr;
    if (press.conv) {
        if (key == kPercent) unaryWord = "SQUARED";
        if (key == kBackspace) unaryWord = "SQRT";
        if (key == kDivide) unaryWord = "1/x";
    } else if (key == kPercent) {
        unaryWord = "%";
    }
    if (unaryWord) TapeRow(kTapeUnary, TapeReading(), unaryWord, "=", "");
    // These ranges rely on the order of the KeyIndex values: kPlus to kPoint, kMemoryPlus to kJack
    // and kLength to kHeight are each runs of keys.
    const bool labelAfter = key <= kDigit9 || (press.conv && key >= kPlus && key <= kPoint) ||
                            (key >= kMemoryPlus && key <= kJack) || (key >= kLength && key <= kHeight);
    if (labelAfter) {
        if (TrigModel() && key >= kLength && key <= kHeight) {
            // The trig word is picked by the key's offset from kLength; under Conv it gains "-"
            // and a superscript one, so Conv with the width key writes COSINE-¹.
            const std::string word = std::string(kTrigWords[static_cast<size_t>(key - kLength)]) + (press.conv ? "-\xB9" : "");
            TapeRow(kTapeTrig, TapeReading(), word, "=", "");
        }
        // Only the point keeps the label chosen now; the others take the
        // left word the key leaves.
        if (key == kPoint) press.label = KeyTapeLabel(key);
        press.path = TapeKeyPress::Path::kLabelAfter;
        return press;
    }
    press.label = KeyTapeLabel(key);
    press.path = TapeKeyPress::Path::kLabelBefore;
    // Of the label-before keys, only digit 0 and the keys from kMinus up write their label now.
    if (key == kDigit0 || key >= kMinus) TapeKeyLabel(press.label);
    return press;
}

void TapeAfterKey(const TapeKeyPress& press) {
    const KeyIndex key = press.key;
    // A key that ended in a message has written what the message writes.
    if (gPanel.messageComposed) return;
    switch (press.path) {
        case TapeKeyPress::Path::kNone:
            return;
        case TapeKeyPress::Path::kAfterPrefix: {
            std::string label = press.label;
            if (key == kMemoryPlus) {
                // Store M+ writes M+. Rcl M+ labels by the repeat count mod 3: giKeyRepeat 0 gives
                // TTL, 1 AVG, 2 CNT, and 3 TTL again.
                label = ModifierPending(kModStore) ? " & M+" : kMemoryCycleLabels[static_cast<size_t>(gKey.giKeyRepeat % 3)];
            }
            WriteKeyLabel(label, press.conv);
            return;
        }
        case TapeKeyPress::Path::kLabelAfter: {
            const std::string label = key == kPoint ? press.label : DisplayField(kLeftField) + " &";
            if (key == kDigit0 || key >= kMinus) {
                if (press.conv && key == kMultiply) {
                    TapeRow(kTapeAllClear, "", "", "", "");
                } else {
                    WriteKeyLabel(label, press.conv);
                }
            } else if (key == kDigit5 && !gEntry.gbEntryActive) {
                WriteKeyLabel(label, press.conv);
            }
            break;
        }
        case TapeKeyPress::Path::kLabelBefore:
            break;
    }
    // Reached only on the two label paths, since kNone and kAfterPrefix return above.
    if (press.conv && key == kDigit8) {
        TapeRow(kTapeStep, TapeReading(), DisplayField(kLeftField) + " " + DisplayField(kAnnunciatorField), "=", "");
    }
    if (key == kPercent) TapeRow(kTapeSign, TapeReading(), TapeUnitWords(), "", "");
}

void TapeKeyLabel(const std::string& label) { WriteKeyLabel(label, ModifierPending(kModConv)); }

void TapeOperator(const std::string& op) {
    if (gKey.gbPasting || ModifierPending(kModRcl)) return;
    const KeyIndex last = gKey.giLastKey;
    if (last == kNoKey || last == kPercent || last == kBackspace || ShowsDiagnostic() || !IsOperatorSign(op)) return;
    const size_t row = CurrentTapeRow();
    if (TapeCell(row, kTapeLabel) == "PI" || gEntry.gbEntryActive) return;
    // Only right after = does the operator overwrite the current row's label cell.
    if (last == kEquals) SetTapeCell(row, kTapeLabel, op);
    if (TapeRows() == 0) FillTapeRowZero();
}

void MemoryRecallRow() { TapeRow(kTapeRecall, TapeReading(), TapeUnitWords(), "M+", "RCL"); }

}  // namespace jl
