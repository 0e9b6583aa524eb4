// The tape file: its exact bytes, save-then-load giving back every cell, and
// damaged or foreign files that load nothing.
#include <random>

#include "engine_fixture.h"
#include "tape/tape_file.h"

namespace jl::testing {
namespace {

using namespace std::string_literals;

// Fixture helpers that build tape rows directly and snapshot every row's cells, so tests can
// compare a tape before and after a load.
class TapeFileTest : public EngineTest {
protected:
    static void AddRow(const TapeCells& cells) {
        // GrowTape adds the row first; SetTapeCell then fills all four cells of the current row.
        GrowTape();
        for (int c = 0; c < 4; ++c) SetTapeCell(CurrentTapeRow(), c, cells[static_cast<size_t>(c)]);
    }
    static std::vector<TapeCells> AllRows() {
        std::vector<TapeCells> rows;
        // Copies every row, row 0 included.
        for (const TapeEntry& row : gTape.rows) rows.push_back(row.cells);
        return rows;
    }
};

// After "2 +" the text has five lines: the opening line, row 0 as four empty fields, the recorded
// row, a date and time line from the fixture's clock, and a closing "noprint" line. Every field is
// quoted and every line ends in CRLF.
TEST_F(TapeFileTest, OneRecordedRowWithoutCompanyGivesFiveLines) {
    Press("2 +");
    EXPECT_EQ(TapeFileText(kCompanyPlaceholder),
              "\"\"\r\n"
              "\"\",\"\",\"\",\"\"\r\n"
              "\"2.\",\"\",\"+\",\"\"\r\n"
              "\"\",\"12/13/2026\",\"9:41:07 AM\",\"\"\r\n"
              "\"noprint\",\"\",\"\",\"\"\r\n");
}

// The "noprint1" company line is left out when the company is the placeholder, even with blanks
// around it. It is written for an empty text and for any other text. Double quotes inside the
// company are written as the byte \xA8.
TEST_F(TapeFileTest, CompanyLineOnlyWhenACompanyWasGiven) {
    const std::string placeholder = kCompanyPlaceholder;
    EXPECT_EQ(TapeFileText("  " + placeholder + " ").find("noprint1"), std::string::npos);
    EXPECT_NE(TapeFileText("").find("\"noprint1\",\"\",\"\",\"\"\r\n"), std::string::npos);
    EXPECT_NE(TapeFileText("Acme \"Best\" Framing").find("\"noprint1\",\"Acme \xA8" "Best\xA8 Framing\",\"\",\"\"\r\n"),
              std::string::npos);
}

// The rows mix quotes, commas, high bytes, blanks and the file's own marker words in later cells,
// to show that saving and loading give back each cell byte for byte.
TEST_F(TapeFileTest, SaveThenLoadGivesBackEveryCellByteForByte) {
    const std::vector<TapeCells> awkward = {
        {"5- 3", "FEET INCH", "+", ""},
        {"12\"", "INCH", "\xD7", "RCL"},                        // an inch mark
        {"\"", "\"lead", "tail\"", "a \" b"},                    // one double quote anywhere
        {"5\" x 3\"", "two \" marks \"", "", ""},                 // every quote marked
        {"1,5", "a,b,,c", ",", " , "},                           // commas
        {"45.00 \xBA", "SINE-\xB9", "\xF7", "\xB0"},             // 186, 185, 247, 176
        {"", "", "", ""},                                        // an empty row
        {"  lead", "trail  ", " noprint", "noprint1"},           // blanks, marker words in later cells
        {"\xFF\xE9\xA0", "'", "\t", "-1.00"},
    };
    for (const auto& row : awkward) AddRow(row);
    const std::vector<TapeCells> saved = AllRows();
    // The company holds a CRLF, a comma and quotes, so it must pass through the same quoting as
    // the cells.
    const std::string text = TapeFileText("Smith & Sons\r\nSite 4, \"North\"");

    // Loading replaces the tape, so the rows from "7 + 1 =" must not remain after the load.
    Press("7 + 1 =");   // loading replaces whatever the tape holds
    const TapeLoad load = LoadTapeText(text);
    ASSERT_TRUE(load.loaded) << load.error;
    ASSERT_EQ(load.company, std::optional<std::string>("Smith & Sons\r\nSite 4, \"North\""));
    const std::vector<TapeCells> loaded = AllRows();
    // saved includes row 0. The four extra rows come from the company line, the date line, the
    // closing line and the end of the file.
    ASSERT_EQ(loaded.size(), saved.size() + 4);
    for (size_t r = 0; r < saved.size(); ++r) EXPECT_EQ(loaded[r], saved[r]) << "row " << r;
    // The company line leaves a blank row, the date line a row of its own, the
    // closing line and the end a blank row each.
    EXPECT_EQ(loaded[saved.size()], TapeCells{});
    EXPECT_EQ(loaded[saved.size() + 1], (TapeCells{"", "12/13/2026", "9:41:07 AM", ""}));
    EXPECT_EQ(loaded[saved.size() + 2], TapeCells{});
    EXPECT_EQ(loaded[saved.size() + 3], TapeCells{});
    // After the load, the unit column (kTapeUnit) of row 1 aligns right.
    EXPECT_TRUE(TapeCellRightAligned(1, kTapeUnit));   // loaded cells align right
}

// A quote just before a comma or a line break must not end the field. These texts come back
// exactly, both in the cells and in the company.
TEST_F(TapeFileTest, ADoubleQuoteBeforeACommaOrALineBreakComesBack) {
    const TapeCells row = {"1\" x 2\", 3", "\",\"", "a\"\nb", "x\","};
    AddRow(row);
    const std::string company = "Doors 36\" x 80\", oak\nLot 7 \"North\"\nEnd\"";
    const std::string text = TapeFileText(company);
    ClearTape();
    const TapeLoad load = LoadTapeText(text);
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(load.company, std::optional<std::string>(company));
    ASSERT_GE(gTape.rows.size(), 2u);
    // rows[1] is the added row, because row 0 is the blank starting row.
    EXPECT_EQ(gTape.rows[1].cells, row);
}

// Each company text survives saving and loading unchanged, with two exceptions: a byte \xA8 reads
// back as a double quote, and a zero byte reads back as a blank.
TEST_F(TapeFileTest, EveryCompanyTextLoadsBackAsSaved) {
    const struct {
        const char* name;
        std::string company;
        std::string loaded;   // the company text read back
    } cases[] = {
        {"CsvRow", "Smith\",\"Jones\",\"Brown", "Smith\",\"Jones\",\"Brown"},
        {"PastedLines", "\"a\",\"b\",\"c\",\"d\"\r\n\"e\"", "\"a\",\"b\",\"c\",\"d\"\r\n\"e\""},
        {"QuoteAtTheEnd", "Lot 7 \"North\"", "Lot 7 \"North\""},
        {"OnlyQuotes", "\"\"\"", "\"\"\""},
        {"QuoteBeforeALineBreak", "36\"\r\n80\"\n", "36\"\r\n80\"\n"},
        {"Mark168", "caf\xA8", "caf\""},   // the character that marks a double quote
        {"ZeroByte", "a\0b"s, "a b"},       // a file holds no zero byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTape();
        // Each case starts from a cleared tape holding one row, so after the load that row is
        // rows[1].
        AddRow({"5\"", "\"", "", ""});
        const std::string text = TapeFileText(c.company);
        const TapeLoad load = LoadTapeText(text);
        ASSERT_TRUE(load.loaded) << load.error;
        EXPECT_EQ(load.company, std::optional<std::string>(c.loaded));
        EXPECT_EQ(gTape.rows[1].cells, (TapeCells{"5\"", "\"", "", ""}));
    }
}

// The file marks only the first quote with \xA8 and leaves the later quotes raw. It still loads,
// and the mark becomes a quote both in the cell and in the company.
TEST_F(TapeFileTest, AFileMarkingOnlyTheFirstDoubleQuoteStillLoads) {
    // As files were written before every double quote was marked.
    const TapeLoad load = LoadTapeText("\"\"\r\n\"5\xA8 x 3\"\",\"\",\"\",\"\"\r\n\"noprint1\",\"Lot \xA8" "7\", oak\",\"\",\"\"\r\n");
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(gTape.rows[0].cells, (TapeCells{"5\" x 3\"", "", "", ""}));
    EXPECT_EQ(load.company, std::optional<std::string>("Lot \"7\", oak"));
}

TEST_F(TapeFileTest, FilesBeyondWhatATapeHoldsAreRefusedWithTheTapeKept) {
    std::string mostRows = "\"\"\r\n";
    // The opening line is followed by kMostTapeRows + 1 lines of four empty unquoted fields: one
    // row over the limit.
    for (size_t r = 0; r <= kMostTapeRows; ++r) mostRows += ",,,\r\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"OneRowTooMany", mostRows, "more than 2000000 rows"},
        {"OneByteTooMany", "\"\"\r\n\"" + std::string(kLargestTapeFile, '7') + "\",\"\",\"\",\"\"\r\n",
         "larger than a tape file can be (64 MB)"},
    };
    // Each oversized file is refused with an error that names the limit, and the tape rows stay
    // exactly as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press("on/c 2 + 3 =");
        const auto before = AllRows();
        const TapeLoad load = LoadTapeText(c.bytes);
        EXPECT_FALSE(load.loaded);
        EXPECT_NE(load.error.find(c.error), std::string::npos) << load.error;
        EXPECT_EQ(AllRows(), before);
    }
}

// Unquoted fields are trimmed of blanks (" 12.5 " gives "12.5"), a bare LF ends a line, and the
// trailing empty line becomes an empty row.
TEST_F(TapeFileTest, ReadsFieldsOfHandWrittenFilesWithoutQuotes) {
    const TapeLoad load = LoadTapeText("\"\"\n 12.5 , FEET,+,\n\"3\",x,\"\",RCL\r\n\r\n");
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(AllRows(), (std::vector<TapeCells>{{"12.5", "FEET", "+", ""}, {"3", "x", "", "RCL"}, {}}));
}

// One bad-file case: its bytes and a fragment its error text must contain.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* error;   // a part of the error text
};

// Gives gtest the case name instead of a dump of the bytes.
void PrintTo(const BadFile& f, std::ostream* out) { *out << f.name; }

class TapeBadFileTest : public TapeFileTest, public ::testing::WithParamInterface<BadFile> {};

// Every bad file is refused with the expected fragment in its error, and the rows from "2 + 3 ="
// stay as they were.
TEST_P(TapeBadFileTest, LoadsNothingAndSaysWhy) {
    Press("2 + 3 =");
    const auto before = AllRows();
    const TapeLoad load = LoadTapeText(GetParam().bytes);
    EXPECT_FALSE(load.loaded);
    EXPECT_NE(load.error.find(GetParam().error), std::string::npos) << load.error;
    EXPECT_EQ(AllRows(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TapeBadFileTest,
    ::testing::Values(
        BadFile{"Empty", "", "empty"}, BadFile{"OnlyLineEnds", "\r\n\r\n", "empty"},
        BadFile{"PlainText", "just some words\r\nmore words here\r\n", "line 1"},
        BadFile{"OneLineOfText", "shopping list\r\n", "line 1"},
        BadFile{"NoOpeningLine", "\"1\",\"2\",\"3\",\"4\"\r\n", "line 1"},
        BadFile{"Unterminated", "\"\"\r\n\"1\",\"2\",\"3\",\"4\"\r\n\"5\",\"6\r\n", "line 3: a double quote"},
        BadFile{"ShortLine", "\"\"\r\n\"1\",\"2\",\"3\",\"4\"\r\n\"5\",\"6\",\"7\"\r\n\"8\",\"\",\"\",\"\"\r\n",
                "line 3 holds 3 fields"},
        BadFile{"Binary", "\"\"\r\n\"a\0b\",\"\",\"\",\"\"\r\n"s, "binary"},
        BadFile{"Utf16", "\xFF\xFE\"\0\"\0"s, "UTF-16 text; a tape file is single-byte text"},
        BadFile{"Utf16WithoutMark", "\"\0\"\0\r\0\n\0"s, "UTF-16 text"},
        BadFile{"Utf16BigEndian", "\0\"\0\"\0\r\0\n"s, "UTF-16 text"},
        BadFile{"Utf8BeyondLatin1", "\xEF\xBB\xBF\"\"\r\n\"5\xE2\x82\xAC\",\"\",\"\",\"\"\r\n", "UTF-8"}),
    [](const auto& test) { return std::string(test.param.name); });

// A UTF-8 file with its mark is converted to single bytes when every character fits, so each
// two-byte sequence becomes one byte.
TEST_F(TapeFileTest, Utf8FileWithByteOrderMarkReadsAsLatin1) {
    const TapeLoad load = LoadTapeText("\xEF\xBB\xBF\"\"\r\n\"45 \xC2\xBA\",\"\xC3\x97\",\"\",\"\"\r\n");
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(gTape.rows[0].cells, (TapeCells{"45 \xBA", "\xD7", "", ""}));
}

// A field of 1 << 20 bytes loads whole: only the whole file and the row count are limited.
TEST_F(TapeFileTest, AFieldOfAMegabyteLoads) {
    const std::string big(1 << 20, '7');
    const TapeLoad load = LoadTapeText("\"\"\r\n\"" + big + "\",\"\",\"\",\"\"\r\n");
    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(gTape.rows[0].cells[0], big);
}

// The fixed seed makes the run repeatable. Every input either loads with an empty error or is
// refused with a non-empty error, and the tape is left as it was.
TEST_F(TapeFileTest, RandomBytesNeverHalfLoad) {
    std::mt19937 random(1213);
    // The alphabet mixes quotes, commas, line ends, letters, \xA8, \xFF, a tab and a zero byte.
    // The s suffix keeps that trailing zero byte in the string.
    const std::string alphabet = "\"\",,\r\n\r\nab 7\xA8\xFF\t\0"s;
    for (int i = 0; i < 3000; ++i) {
        ClearTape();
        AddRow({"kept", "", "", ""});
        // Odd runs begin with the opening line, so their random bytes reach the field reader.
        std::string bytes = i % 2 ? "\"\"\r\n" : "";
        const size_t size = random() % 60;
        for (size_t n = 0; n < size; ++n) bytes += alphabet[random() % alphabet.size()];
        const TapeLoad load = LoadTapeText(bytes);
        if (load.loaded) {
            EXPECT_TRUE(load.error.empty());
        } else {
            EXPECT_FALSE(load.error.empty());
            // TapeRows counts the rows below row 0, so 1 means only the "kept" row, at rows[1].
            ASSERT_EQ(TapeRows(), 1u);
            EXPECT_EQ(gTape.rows[1].cells[0], "kept");
        }
    }
}

}  // namespace
}  // namespace jl::testing
