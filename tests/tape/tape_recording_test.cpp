// The rows that key presses write on the tape, and how their texts are
// normalised.
#include "engine/paste.h"
#include "engine_fixture.h"
#include "settings/store.h"
#include "tape/tape_row.h"

namespace jl::testing {
namespace {

using Row = std::vector<std::string>;

// Fixture that reads the rows below row 0 as value, unit, label and prefix, and can press keys as
// the pictured keypad does.
class TapeRecordingTest : public EngineTest {
protected:
    // The rows below row 0, each as value, unit, label, prefix.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        // Starts at 1 to skip the blank row 0.
        for (size_t r = 1; r < gTape.rows.size(); ++r) {
            const TapeCells& c = gTape.rows[r].cells;
            rows.push_back({c[0], c[1], c[2], c[3]});
        }
        return rows;
    }
    static Row Last() {
        const TapeCells& c = LastTapeRow();
        return {c[0], c[1], c[2], c[3]};
    }
    // Presses as the pictured keypad does, so the memory-recall row is written.
    void PressOnPad(const std::string& tokens) {
        // Splits the tokens on blanks. KeysForToken maps each token to keys for the current model,
        // and an unknown token stops the test.
        std::istringstream in(tokens);
        std::string token;
        while (in >> token) {
            const auto keys = KeysForToken(token, gMachine.gsCalc);
            ASSERT_TRUE(keys.has_value()) << "unknown token " << token;
            // CalcKeyPressFromPad, unlike Press, writes the memory recall row.
            for (KeyIndex key : *keys) CalcKeyPressFromPad(key);
        }
    }
};

// Each operand row carries its operator as its label, and the result row follows =. An operator
// pressed next sets the label of the result row instead of adding a row, so the count stays at 3.
TEST_F(TapeRecordingTest, ChainWritesOperandsAndResultAndTheNextOperatorJoinsTheResultRow) {
    EXPECT_EQ(TapeRows(), 0u);   // the start's On/C gives no blank row under the blank row 0
    Press("2 + 3 =");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"2.", "", "+", ""}, {"3.", "", "=", ""}, {"5.", "", "", ""}}));
    Press("+");
    EXPECT_EQ(TapeRows(), 3u);
    EXPECT_EQ(Last(), (Row{"5.", "", "+", ""}));
    EXPECT_EQ(gTape.rows[0].cells, TapeCells{});
}

// Units are written in upper case, × and ÷ as single high bytes, and a feet-inch operand in the
// display's own form. For example, 5' 6 3/8" ÷ 2 gives 2' 9 3/16".
TEST_F(TapeRecordingTest, UnitsAndOperatorsAreWrittenAsTheDisplayShowsThem) {
    Press("5 feet x 3 feet =");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"5.", "FEET", "\xD7", ""}, {"3.", "FEET", "=", ""},
                                         {"15.", "SQ FEET", "", ""}}));
    Press("on/c 5 feet 6 inch 3 \\ 8 / 2 =");
    EXPECT_EQ(Rows()[4], (Row{"5- 6 3/8", "FEET INCH", "\xF7", ""}));
    EXPECT_EQ(Last(), (Row{"2- 9 3/16", "FEET INCH", "", ""}));
}

// Repeated clears after a result add only one blank row, 4 rows in all. A clear while an operation
// is pending adds nothing, so the last row is still the pending operand.
TEST_F(TapeRecordingTest, TwoOnClearPressesGiveOneBlankRow) {
    Press("2 + 3 = on/c on/c on/c");
    ASSERT_EQ(TapeRows(), 4u);
    EXPECT_EQ(Last(), (Row{"", "", "", ""}));
    // A pending operation gets no separator: the clear only clears the entry.
    Press("7 + 4 on/c");
    EXPECT_EQ(Last(), (Row{"7.", "", "+", ""}));
}

// Pastes change the display but write no row. The next key writes the pasted value in its
// feet-inch form.
TEST_F(TapeRecordingTest, PastingWritesNoRowsButKeysAfterwardsDo) {
    Press("2 + 3 =");
    PasteValue("12.5");
    PasteValue("5-3 1/2");
    EXPECT_EQ(TapeRows(), 3u);
    Press("+");
    EXPECT_EQ(Last(), (Row{"5- 3 1/2", "FEET INCH", "+", ""}));
}

// Dividing by zero writes one row with the error text in the value cell. "nonE", which is not an
// error, writes nothing.
TEST_F(TapeRecordingTest, AnErrorWritesOneRowWithTheLeftWordAndError) {
    Press("1 / 0 =");
    ASSERT_EQ(TapeRows(), 3u);
    EXPECT_EQ(Last(), (Row{"MATH ERROR", "", "", ""}));
    // A message that is not an error writes nothing, nor does the key's label.
    Start("K217");
    Press("conv =");
    EXPECT_EQ(Shown(), "nonE");
    EXPECT_EQ(TapeRows(), 0u);
}

// On K394 each trig key writes its operand with the function name as unit and "=" as label, then
// the result row.
TEST_F(TapeRecordingTest, TrigKeysWriteTheirOperandRowThenTheResult) {
    Start("K394");
    Press("30 length conv length");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"30.", "SINE", "=", ""}, {"0.5", "", "", ""},
                                         {"0.5", "SINE-\xB9", "=", ""}, {"30.00 \xBA", "", "", ""}}));
}

TEST_F(TapeRecordingTest, ConvZeroWritesADensityWithItsOwnLabelAndACostAsMoney) {
    const struct {
        const char* keys;
        Row row;
    } cases[] = {
        {"conv 0", {"1.5", "TON PER CU YD", "WT/V", ""}},            // the weight per volume
        {"conv 0 0", {"3000.", "LB PER CU YD", "", ""}},            // its next unit
        {"500 conv 8 x 450 conv 0", {"$225.00", "", "COST", ""}},     // the cost
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Clearing the settings before each Start makes every case begin from the defaults.
        platform.settings.clear();
        Start("K217");
        Press(c.keys);
        EXPECT_EQ(Last(), c.row);
    }
}

// The left word reads "LNT_", but the tape writes "LNTH" and a single leading minus.
TEST_F(TapeRecordingTest, ANegativeLongNumberWritesItsLeftWordInFullAndOneMinus) {
    Press("1234567 conv - length");
    EXPECT_EQ(Left(), "LNT_");
    EXPECT_EQ(Last(), (Row{"-1234567.", "", "LNTH", ""}));
}

TEST_F(TapeRecordingTest, SquareRootAndSquareWriteTheOperandRowThenTheResult) {
    // √9 = 3: the operand row carries SQRT as its unit, then the result row follows. Squaring 3
    // later gives 9 the same way.
    Press("9 conv <==");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"9.", "SQRT", "=", ""}, {"3.", "", "", ""}}));
    Press("on/c on/c 3 conv %");
    EXPECT_EQ(Rows()[3], (Row{"3.", "SQUARED", "=", ""}));
    EXPECT_EQ(Last(), (Row{"9.", "", "", ""}));
}

TEST_F(TapeRecordingTest, MemoryRowsAndTheRecallRowFromTheKeypad) {
    // After m+, a second Rcl on the pad writes the memory again with the prefix RCL.
    PressOnPad("5 m+ rcl rcl");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"5.", "", "M+", ""}, {"5.", "", "M+", "RCL"}}));
    // A third Rcl only starts a new recall.
    PressOnPad("rcl");
    EXPECT_EQ(TapeRows(), 2u);
    // The key-press routine alone (as a paste uses it) writes no recall row.
    Press("rcl rcl");
    EXPECT_EQ(TapeRows(), 2u);
    Start("K217");
    // store 1 writes the prefix STORE, on/c writes a blank row, and rcl 1 writes the prefix RCL.
    Press("7 store 1 on/c rcl 1");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"7.", "", "M-1", "STORE"}, {"", "", "", ""}, {"7.", "", "M-1", "RCL"}}));
}

// With 2 places and trailing zeros, 200 + 15 % writes the percentage 15.00 twice, with "=" and
// then "+", then 230.00 (200 plus 15% of 200).
TEST_F(TapeRecordingTest, PercentRowKeepsThePercentageItself) {
    SetTapeNumberSettings(2, true);
    Press("200 + 15 %");
    EXPECT_EQ(Rows()[1], (Row{"15.00", "%", "=", ""}));
    EXPECT_EQ(Rows()[2], (Row{"15.00", "%", "+", ""}));
    EXPECT_EQ(Last(), (Row{"230.00", "", "", ""}));
}

struct PlacesCase {
    int places;
    bool trailingZeros;
    const char* keys;
    const char* value;
};

// A readable case name for gtest.
void PrintTo(const PlacesCase& c, std::ostream* out) {
    *out << c.keys << " at " << c.places << (c.trailingZeros ? " with zeros" : "");
}

class TapePlacesTest : public TapeRecordingTest, public ::testing::WithParamInterface<PlacesCase> {};

// The first row below row 0 is the operand written when "+" is pressed.
TEST_P(TapePlacesTest, OperandIsWrittenToTheTapesPlaces) {
    const PlacesCase& c = GetParam();
    SetTapeNumberSettings(c.places, c.trailingZeros);
    Press(std::string(c.keys) + " +");
    EXPECT_EQ(Rows().front()[0], c.value);
}

// Rounding examples: .996 at 2 places gives 1.00, or "1." without zeros. 12.001 drops to "12.". At
// 0 places, 12.5 gives 13 and -0.7 gives -1. A whole number keeps its point, as in "7.".
INSTANTIATE_TEST_SUITE_P(Examples, TapePlacesTest,
                         ::testing::Values(PlacesCase{2, true, "12.5", "12.50"}, PlacesCase{2, false, "12.5", "12.5"},
                                           PlacesCase{2, false, "12.001", "12."}, PlacesCase{2, true, ".996", "1.00"},
                                           PlacesCase{2, false, ".996", "1."},
                                           PlacesCase{2, true, ".996 conv -", "-1.00"},
                                           PlacesCase{2, true, ".25 conv -", "-0.25"},
                                           PlacesCase{0, false, ".7 conv -", "-1."}, PlacesCase{0, true, "12.5", "13."},
                                           PlacesCase{4, true, "9.99996", "10.0000"},
                                           PlacesCase{5, false, ".25 conv -", "-0.25"},
                                           PlacesCase{5, true, "12.50", "12.50"}, PlacesCase{3, false, "7", "7."}));

// The float setting writes what the display shows. With places set, the result is rounded from its
// full value: 12345 × 1.0001 = 12346.2345 is written in full although only 12346.23 is shown.
// Exponent forms keep the display's digits.
TEST_F(TapeRecordingTest, ResultsAreRoundedFromTheirFullPrecision) {
    Press("2 / 3 =");
    EXPECT_EQ(Last()[0], "0.666667");   // Float: as displayed
    SetTapeNumberSettings(4, false);
    Press("on/c on/c 12345 x 1.0001 =");
    EXPECT_EQ(Shown(), "12346.23");
    EXPECT_EQ(Last()[0], "12346.2345");
    SetTapeNumberSettings(2, true);
    Press("on/c on/c 1 conv \\ 12 x 2 =");
    EXPECT_EQ(Last()[0], "2.00000^ 12");   // exponent forms keep the display's digits
}

// K217's default keys hold "5" and "False", and 5 reads as kTapeFloat. ChooseModel reads the
// chosen model's keys, and the out-of-range "9" also reads as kTapeFloat.
TEST_F(TapeRecordingTest, NumberSettingsComeFromTheModelsKeys) {
    EXPECT_EQ(Stored("TapeDecimalPlaces-K217"), "5");
    EXPECT_EQ(Stored("TapeTrailingZero-K217"), "False");
    EXPECT_EQ(gTape.places, kTapeFloat);
    platform.settings[SettingAddress("TapeDecimalPlaces-K394")] = "2";
    platform.settings[SettingAddress("TapeTrailingZero-K394")] = "True";
    ChooseModel("K394");
    EXPECT_EQ(gTape.places, 2);
    EXPECT_TRUE(gTape.trailingZeros);
    platform.settings[SettingAddress("TapeDecimalPlaces-K217")] = "9";
    ChooseModel("K217");
    EXPECT_EQ(gTape.places, kTapeFloat);
    EXPECT_FALSE(gTape.trailingZeros);
}

TEST_F(TapeRecordingTest, StepsThroughTheReviewTapeWriteNoRows) {
    // conv = writes the review tape's own row with the label TTL=; the keys that then step through
    // the review write nothing.
    Press("2 + 3 = conv =");   // the review tape's own row: its word and value
    EXPECT_EQ(Last(), (Row{"5.", "", "TTL=", ""}));
    const auto before = Rows();
    Press("- - + 7");
    EXPECT_EQ(Rows(), before);
}

// After the tape is cleared with "2 +" pending, row 0 takes the display as the next row is
// written: 3 with "+".
TEST_F(TapeRecordingTest, RowZeroTakesThePendingOperandOfAClearedTape) {
    Press("2 +");
    ClearTape();
    Press("3 =");
    // It reads the display as the next row is written: the 3 being keyed.
    EXPECT_EQ(gTape.rows[0].cells, (TapeCells{"3.", "", "+", ""}));
    EXPECT_EQ(Rows(), (std::vector<Row>{{"3.", "", "=", ""}, {"5.", "", "", ""}}));
}

TEST_F(TapeRecordingTest, TheGridHearsOfEveryChange) {
    // The counters are reset so that only this chain is counted: three rows added and six cell
    // changes.
    platform.tapeRowsAdded = platform.tapeCellsChanged = platform.tapeClears = 0;
    Press("2 + 3 = +");
    EXPECT_EQ(platform.tapeRowsAdded, 3);
    EXPECT_EQ(platform.tapeCellsChanged, 6);   // 2, +, 3, =, 5, and + over the empty label
    ClearTape();
    EXPECT_EQ(platform.tapeClears, 1);
}

// One normalisation case: the row kind, the four input cells, and the expected cells (empty when
// no row should be written).
struct RowCase {
    TapeKind kind;
    Row in;
    Row out;   // empty: no row
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << "kind " << c.kind << " ";
    // Prints bytes outside the printable range as '?' so case names stay readable.
    for (char ch : c.in[0] + " " + c.in[2]) *out << (ch >= ' ' && ch <= '~' ? ch : '?');
}

class TapeRowTest : public TapeRecordingTest, public ::testing::WithParamInterface<RowCase> {};

// TapeRow is called directly after two clears, so every normalisation can be checked without
// pressing keys.
TEST_P(TapeRowTest, Normalises) {
    const RowCase& c = GetParam();
    Press("on/c on/c");
    const size_t rows = TapeRows();
    TapeRow(c.kind, c.in[0], c.in[1], c.in[2], c.in[3]);
    if (c.out.empty()) {
        EXPECT_EQ(TapeRows(), rows);
    } else {
        ASSERT_EQ(TapeRows(), rows + 1);
        EXPECT_EQ(Last(), c.out);
    }
}

// The cases show the rules: "LNT_" becomes "LNTH" with one minus, a trailing underscore gives a
// minus, blanks collapse, \xAF before an exponent gives "^ -", error text is upper-cased without
// its number, some labels are dropped with their unit, memory words are stripped from the unit,
// and an all-clear keeps only the prefix.
INSTANTIATE_TEST_SUITE_P(
    Cells, TapeRowTest,
    ::testing::Values(
        // A negative long number marked "LNT_": one leading minus, the word in full.
        RowCase{kTapeFunction, {"-12345678", "feet", "LNT_", ""}, {"-12345678.", "FEET", "LNTH", ""}},
        RowCase{kTapeFunction, {"12345678_", "", "LNT_", ""}, {"-12345678.", "", "LNTH", ""}},
        RowCase{kTapeEquals, {"- 0.25", "", "", ""}, {"-0.25", "", "", ""}},
        RowCase{kTapeSign, {"--5", "", "+/-", ""}, {"-5.", "", "+/-", ""}},
        RowCase{kTapeOperator, {"1.5^  12", "", "+", ""}, {"1.5^ 12", "", "+", ""}},
        RowCase{kTapeOperator, {"1.5\xAF  12", "", "+", ""}, {"1.5^ -12", "", "+", ""}},
        RowCase{kTapeOperator, {"5-  3   3//4", "  feet   inch ", "+", ""}, {"5- 3 3/4", "FEET INCH", "+", ""}},
        RowCase{kTapeError, {"math  error 12", "", "", ""}, {"MATH ERROR", "", "", ""}},
        RowCase{kTapeFunction, {"1 0FL0", "FEET", "AREA", ""}, {"0FL0", "", "", ""}},
        RowCase{kTapeFunction, {"12.5 DMS", "", "MET", ""}, {"12.5", "", "", ""}},
        RowCase{kTapeMemory, {"3", "M+ M STORED FEET", "M+", ""}, {"3.", "FEET", "M+", ""}},
        RowCase{kTapeStep, {"4", "BDF_ xx BDFT", "=", ""}, {"4.", "BDFT", "=", ""}},
        RowCase{kTapeFunction, {"2", "CON_ DIA_", "DIA_", ""}, {"-2.", "DIAG", "DIA_", ""}},
        RowCase{kTapeAllClear, {"9", "FEET", "X", "P"}, {"", "", "", "P"}},
        // Error words and marks as labels, and blank rows under a blank row: none.
        RowCase{kTapeFunction, {"5", "", "TRIG", ""}, {}}, RowCase{kTapeFunction, {"5", "", "\xB0", ""}, {}},
        RowCase{kTapeSeparator, {"", "", "", ""}, {}}));

}  // namespace
}  // namespace jl::testing
