// The key player's tape options: the rows printed, a tape saved after the
// keys and loaded before them, and files that cannot be saved or loaded.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_fixture.h"
#include "temp_folder.h"

namespace jl::testing {
namespace {

// Fixture for the tape options; Path, Contents and dir_ come from TempFolderTest, so every file a
// test writes or expects lands in that one folder.
class KeyPlayerTapeTest : public TempFolderTest {
protected:
    // The lines that print the tape.
    static std::vector<std::string> TapeLines(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            // rfind with a start of 0 only matches at the very front, so this keeps lines that
            // begin with "tape" and a tab and drops the state line and anything else printed.
            if (line.rfind("tape\t", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
};

// The first output line is the state after the last key; cutting at its newline leaves only the
// tape rows, and the first of those is row zero with all four fields empty.
TEST_F(KeyPlayerTapeTest, PrintsEveryRowFromRowZeroAfterTheState) {
    const PlayerRun run = RunPlayer({"--tape", "5", "feet", "x", "3", "feet", "=", "+"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each row is the entered value, its unit word, then the operator keyed after it, so the
    // result row 15. SQ FEET carries the final + in its third field.
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1),
              "tape\t\t\t\t\n"
              "tape\t5.\tFEET\t\xC3\x97\t\n"
              "tape\t3.\tFEET\t=\t\n"
              "tape\t15.\tSQ FEET\t+\t\n");
}

TEST_F(KeyPlayerTapeTest, MemoryRecallIsWrittenAsFromTheKeypad) {
    const auto lines = TapeLines(RunPlayer({"--tape", "4", "m+", "rcl", "rcl"}).out);
    ASSERT_FALSE(lines.empty());
    // After 4 and m+, the two rcl presses end on one row whose third and fourth fields hold M+ and
    // RCL as key captions, not a new value.
    EXPECT_EQ(lines.back(), "tape\t4.\t\tM+\tRCL");
}

TEST_F(KeyPlayerTapeTest, SavedTapeLoadsBackBeforeTheKeys) {
    // Saves without --tape, so the file is written even though no tape rows go to standard output.
    const PlayerRun save = RunPlayer({"--save-tape", Path("t.txt"), "2", "+", "3", "="});
    ASSERT_EQ(save.status, 0) << save.err;
    const std::string file = Contents(Path("t.txt"));
    // The file is quoted, comma-separated fields ending in CR LF: a one-field first line, then row
    // zero as four empty fields, then 2. with +; rfind at 0 checks this is the file's start.
    EXPECT_EQ(file.rfind("\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"2.\",\"\",\"+\",\"\"\r\n", 0), 0u) << file;
    EXPECT_NE(file.find("\"noprint\",\"\",\"\",\"\"\r\n"), std::string::npos);
    EXPECT_EQ(file.find("noprint1"), std::string::npos);

    const auto lines = TapeLines(RunPlayer({"--tape", "--load-tape", Path("t.txt"), "7", "+"}).out);
    // Eight rows in all: the loaded rows from 2 + 3 = up to the closing line and blank row, then
    // the rows of the new keys 7 and +.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "tape\t2.\t\t+\t");
    EXPECT_EQ(lines[3], "tape\t5.\t\t\t");
    EXPECT_EQ(lines[5], "tape\t\t\t\t");   // closing line
    EXPECT_EQ(lines[6], "tape\t\t\t\t");   // the blank row at the end
    EXPECT_EQ(lines[7], "tape\t7.\t\t+\t");
}

TEST_F(KeyPlayerTapeTest, ASaveThatFailsSaysSoAndEndsWithStatusOne) {
    // A regular file named plain makes plain/t.txt a path through a file, so opening it for
    // writing fails.
    std::ofstream(Path("plain")) << "x";
    const PlayerRun run = RunPlayer({"--save-tape", Path("plain") + "/t.txt", "2", "+"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << run.err;
    // The failure is reported in exactly one line on standard error.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST_F(KeyPlayerTapeTest, AFileThatCannotBeLoadedStopsBeforeTheKeys) {
    // A valid first line followed by a row of only two fields, where saved rows have four, so this
    // file fails to load.
    std::ofstream(Path("bad.txt"), std::ios::binary) << "\"\"\r\n\"1\",\"2\"\r\n";
    for (const std::string& path : {Path("bad.txt"), Path("missing.txt")}) {
        const PlayerRun run = RunPlayer({"--load-tape", path, "5"});
        EXPECT_EQ(run.status, 1) << path;
        // Nothing is printed, so the key 5 was never played after the failed load.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    }
    // A missing argument to --load-tape is a usage error, status 2, unlike a file that fails to
    // load, status 1.
    EXPECT_EQ(RunPlayer({"--load-tape"}).status, 2);
}

TEST_F(KeyPlayerTapeTest, FileNamesAreTheSystemsBytesAndShownEscaped) {
    const struct {
        const char* name;        // the file's name, bytes as the system has them
        const char* shown;       // as an error line shows it
    } cases[] = {
        {"out\xFF.txt", "out\\xFF.txt"},                      // not UTF-8
        {"caf\xC3\xA9.txt", "caf\\xC3\\xA9.txt"},            // UTF-8
        {"\x1B[2J\x07.txt", "\\x1B[2J\\x07.txt"},              // a terminal escape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string path = Path(c.name);
        const PlayerRun save = RunPlayer({"--save-tape", path, "2", "+"});
        ASSERT_EQ(save.status, 0) << save.err;
        // The very name given, and no other file.
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        // Exactly one entry in the folder proves only the named file was created; the remove at
        // the loop's end keeps this count at one for the next case.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
        const PlayerRun load = RunPlayer({"--tape", "--load-tape", path});
        EXPECT_EQ(load.status, 0) << load.err;
        EXPECT_NE(load.out.find("tape\t2.\t\t+\t"), std::string::npos) << load.out;
        // Failures name the file with its bytes escaped.
        std::ofstream(path, std::ios::binary) << "\"\"\r\n\"1\"\r\n";
        const PlayerRun bad = RunPlayer({"--load-tape", path});
        EXPECT_EQ(bad.status, 1);
        EXPECT_NE(bad.err.find(c.shown), std::string::npos) << bad.err;
        // The raw escape byte never reaches standard error, only its escaped form.
        EXPECT_EQ(bad.err.find('\x1B'), std::string::npos);
        std::filesystem::remove(path);
    }
}

TEST_F(KeyPlayerTapeTest, FailuresGiveTheSystemsReasonAndWhatAFileIs) {
    // Built with an explicit length of 10 because the bytes contain NUL, and a string built from a
    // plain char pointer would stop at the first one.
    std::ofstream(Path("utf16.txt"), std::ios::binary) << std::string("\xFF\xFE\"\0\"\0\r\0\n\0", 10);
    std::ofstream(Path("plain")) << "x";
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--load-tape", Path("utf16.txt")}, "UTF-16 text; a tape file is single-byte text"},
        {{"--load-tape", Path("none.txt")}, "No such file or directory"},
        {{"--save-tape", Path("plain") + "/t.txt", "2"}, "Not a directory"},
    };
    // Each failure must end with status 1 and carry its reason text; the two system cases give the
    // usual error-number messages for a missing file and a path through a file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const PlayerRun run = RunPlayer(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace jl::testing
