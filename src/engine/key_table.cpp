/*
 * Builds one caption table for every model index from the standard model's row, then copies the
 * current model's row onto the keys that are shown. BuildKeyTable must run before ApplyKeyTable or
 * KeyRow, because both index gMachine.KeyTable by gMachine.giCalcModel. The trig model starts as a
 * full copy of the standard row and then has whole entries moved over it, so its flags travel with
 * its captions.
 */
#include "engine/key_table.h"

namespace jl {

namespace {

// One key's first caption, with the ampersand before the hot letter, and its second-function
// label; an empty second label means the key has none.
struct KeyCaptions {
    const char* caption;
    const char* second;
};

// Captions of the standard model; an ampersand marks the hot letter.
const KeyCaptions kStandardKeys[kKeyCount] = {
    {"&0", "Cost Wt/vol"},  {"&1", "kg (M1)"},          {"&2", "Acre (M2)"},     {"&3", "MTons(M3)"},
    {"&4", "lbs Bl Area"},  {"&5", "Studs o.c."},       {"&6", "Tons FtgA"},     {"&7", "cm Riser Ht"},
    {"&8", "Bd Ft Flr Ht"}, {"&9", "mm TrdW"},          {"&-", "+/-"},           {"&+", "Pi"},
    {"&/", "1/x"},          {"&*", "AC"},               {"&=", "Tape"},          {"&.", "Deg<>DMS"},
    {"Conv (&X)", ""},      {"Store (&q)", "Prefs"},    {"&Rcl", "MR/C"},        {"&M+", "M-"},
    {"&Pitch", "Slope"},    {"Rise (&G)", "R/Wall"},    {"Ru&n", "Polygon"},     {"&Diag", "Roof"},
    {"Hip/&V", "Ir Pitch"}, {"Miter (&U)", "CrownAngle"}, {"&Stair", "RiseLimited"}, {"Arc (&W)", "Radius"},
    {"C&irc", "Col/Cone"},  {"&Jack", "IrJack"},        {"M&eter", ""},          {"Length (&O)", "Block"},
    {"Wid&th", "Footing"},  {"Height (&B)", "Drywall"}, {"&%", "x^2"},           {"&Yds", ""},
    {"&Feet", "Ft-In"},     {"Inc&h", ""},              {"&\\", "x10x"},         {"<== (&K)", "Sq Root"},
    {"Off (&Z)", ""},       {"On/&C", ""},              {"Sin (&$)", "ArcSine"}, {"Cos (&?)", "ArcCos"},
    {"T&an", "ArcTan"},     {"00 (&@)", ""},
};

// These are digits 1 to 4, digits 6 to 9, and the point key; digits 0 and 5 are not among them.
const KeyIndex kSecondUnitKeys[] = {1, 2, 3, 4, 6, 7, 8, 9, 15};
// Unit keys get both flags in the loop below.
const KeyIndex kUnitKeys[] = {kMeterKey, kYardsKey, kFeetKey, kInchKey};

}  // namespace

void BuildKeyTable() {
    auto& table = gMachine.KeyTable;
    auto& standard = table[0];
    for (int k = 0; k < kKeyCount; ++k) {
        // Assigning a whole KeyEntry replaces every field, so the flags can only be set after this
        // loop.
        standard[static_cast<size_t>(k)] = KeyEntry{kStandardKeys[k].caption, kStandardKeys[k].second};
    }
    for (KeyIndex k : kSecondUnitKeys) standard[static_cast<size_t>(k)].IsSecondUnitKey = true;
    for (KeyIndex k : kUnitKeys) {
        standard[static_cast<size_t>(k)].IsUnitKey = true;
        standard[static_cast<size_t>(k)].IsSecondUnitKey = true;
    }
    // Every model index above 0 starts as a copy of the standard row, flags included; only index 1
    // is changed afterwards.
    for (int m = 1; m < kModelIndexes; ++m) table[static_cast<size_t>(m)] = standard;
    // The trig model: sine, cosine and tangent where Length, Width and Height are.
    auto& trig = table[1];
    trig[4].SecondCaption = "lbs";
    trig[6].SecondCaption = "Tons";
    // Whole entries are copied, so the Length, Width and Height positions take Sin, Cos and Tan's
    // captions and flags. ApplyKeyTable then hides the Sin, Cos and Tan keys themselves.
    trig[kLength] = trig[kSin];
    trig[kWidth] = trig[kCos];
    trig[kHeight] = trig[kTan];
}

void ApplyKeyTable() {
    // giCalcModel is 0 or 1 after ReadJumpers.
    const auto& row = gMachine.KeyTable[static_cast<size_t>(gMachine.giCalcModel)];
    for (int k = 0; k < kKeyCount; ++k) {
        gMachine.shownKeys[static_cast<size_t>(k)] = row[static_cast<size_t>(k)];
        // Visible is set again on each apply because the previous apply hid four keys.
        gMachine.shownKeys[static_cast<size_t>(k)].Visible = true;
    }
    // Only the shown copy loses On/C's second label; the table keeps it, and KeyRow still returns
    // it.
    gMachine.shownKeys[kOnClear].SecondCaption.clear();
    for (KeyIndex k : {kSin, kCos, kTan, kDoubleZero}) gMachine.shownKeys[static_cast<size_t>(k)].Visible = false;
}

// Reads the table, not shownKeys, so the result ignores the hiding and the cleared On/C label that
// ApplyKeyTable applies.
const KeyEntry& KeyRow(KeyIndex key) {
    return gMachine.KeyTable[static_cast<size_t>(gMachine.giCalcModel)][static_cast<size_t>(key)];
}

}  // namespace jl
