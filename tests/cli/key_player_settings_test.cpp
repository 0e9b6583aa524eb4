// The key player with a settings file: what one run leaves for the next, the
// memory written as zero at the end, damaged and unwritable files, the
// decimal separator and pasted text.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_fixture.h"

namespace jl::testing {
namespace {

// Positions of the six tab-separated fields in a line the player prints, as LastLineFields returns
// them.
enum { kToken, kLeft, kMain, kFraction, kAnnunciators, kReading };

// Takes the text after the last newline, ignoring one trailing newline, and splits it on tabs;
// "a\tb\n" gives {"a", "b", "", "", "", ""}.
std::vector<std::string> LastLineFields(const std::string& out) {
    std::string text = out;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t start = text.find_last_of('\n');
    const std::string line = start == std::string::npos ? text : text.substr(start + 1);
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // Pads a short line with empty fields and drops any past the sixth, so indexing by any enum
    // value above stays in range.
    fields.resize(6);
    return fields;
}

// Strips spaces only, not tabs; " 3- 0 " gives "3- 0", and an empty or all-space string gives an
// empty one.
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

class KeyPlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "joistline-keys-XXXXXX";
        // mkdtemp fills in the XXXXXX in place, so after this call the buffer holds the created
        // folder's name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = (dir_ / "settings.ini").string();
    }
    // Some tests leave files and folders read-only, so owner rights are added back to every entry
    // and the folder before removal; errors go to `ignored` so cleanup never throws.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(dir_, ignored);
    }

    // One run of the key player with the settings file; the fields of the
    // last line printed.
    std::vector<std::string> Run(std::vector<std::string> args, const std::string& file = "") {
        // The settings option goes ahead of the test's own arguments; an empty `file` means the
        // fixture's file. A non-zero status fails the test, but the fields are still returned.
        args.insert(args.begin(), {"--settings", file.empty() ? file_ : file});
        last_ = RunPlayer(args);
        EXPECT_EQ(last_.status, 0) << last_.err;
        return LastLineFields(last_.out);
    }
    std::string FileText() const {
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Matches a whole line with a newline on each side, so the file's first line and a last line
    // without a newline cannot match.
    bool FileHas(const std::string& line) const { return FileText().find("\n" + line + "\n") != std::string::npos; }
    void WriteFile(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }

    std::filesystem::path dir_;
    std::string file_;
    PlayerRun last_;
};

TEST_F(KeyPlayerSettingsTest, AFileFarBeyondAnyRealSizeIsSetAsideWithANote) {
    // 2 << 20 is 2,097,152 nines in one value.
    const std::string huge = "[Settings]\nCalc=K394\nOC-K217=" + std::string(2 << 20, '9') + "\n";
    WriteFile(huge);
    EXPECT_EQ(Trim(Run({"conv", "x", "=", "+", "+"})[kMain]), "K217 1.2");   // the defaults
    // Exactly one newline means the run wrote a single-line note.
    EXPECT_EQ(std::count(last_.err.begin(), last_.err.end(), '\n'), 1) << last_.err;
    EXPECT_NE(last_.err.find("set aside as " + file_ + ".too-large"), std::string::npos) << last_.err;
    std::ifstream aside(file_ + ".too-large", std::ios::binary);
    std::stringstream kept;
    kept << aside.rdbuf();
    EXPECT_EQ(kept.str(), huge);
    // The file written at the end of the run replaces the huge one and is small.
    EXPECT_LT(FileText().size(), 10000u);
    // The next run reads the file written in its place, without a note.
    Run({"5"});
    EXPECT_EQ(last_.err, "");
}

TEST_F(KeyPlayerSettingsTest, ASecondRunSeesWhatTheFirstStored) {
    Run({"7", "inch", "3", "\\", "4", "store", "7", "2", "feet", "store", "5", "4", "store", "1", "5", "feet", "store",
         "2", "6", "store", "3", "conv", "store", "+", "store", "+"});
    EXPECT_TRUE(FileHas("R-HT-K217=7.75")) << FileText();
    EXPECT_TRUE(FileHas("gixPermanentDenominatorAccuracy-K217=4"));
    EXPECT_TRUE(FileHas("gaixPreferredDisplayUnit2-K217=2"));

    const struct {
        std::vector<std::string> keys;
        const char* left;
        const char* main;
        const char* fraction;
    } recalls[] = {
        {{"rcl", "7"}, "R-HT", "7", "3 / 4"},
        {{"rcl", "5"}, "OC  ", "2- 0", ""},
        {{"rcl", "1"}, "M-1 ", "4.", ""},
        {{"rcl", "2"}, "M-2 ", "5- 0", ""},
        {{"rcl", "3"}, "M-3 ", "6.", ""},
        {{"conv", "store"}, "FRAC", "0", "1 /32"},
        {{"conv", "store", "store"}, "AREA", "0.", ""},
    };
    // Each recall is a separate process, so the values can only have come through the file; the
    // trace names the last key.
    for (const auto& r : recalls) {
        SCOPED_TRACE(r.keys.back());
        const auto fields = Run(r.keys);
        EXPECT_EQ(fields[kLeft], r.left);
        EXPECT_EQ(Trim(fields[kMain]), r.main);
        EXPECT_EQ(Trim(fields[kFraction]), r.fraction);
    }
    // The model of the last run is the model of the next.
    Run({"--model", "K394", "5"});
    EXPECT_TRUE(FileHas("Calc=K394"));
    // The same keys that show the K217 reading in the first test show K394 once the model was
    // changed.
    EXPECT_EQ(Trim(Run({"conv", "x", "=", "+", "+"})[kMain]), "K394 1.2");
    // Each model has its own stored values.
    EXPECT_EQ(Trim(Run({"rcl", "7"})[kFraction]), "1 / 2");
}

TEST_F(KeyPlayerSettingsTest, MemoryTotalAndCountAreZeroAfterTheRun) {
    // After 5 feet m+ and 3 m+ the display shows "3- 0", yet the file gets zero for the memory,
    // its count and its unit.
    const auto fields = Run({"5", "feet", "m+", "3", "m+"});
    EXPECT_EQ(Trim(fields[kMain]), "3- 0");
    EXPECT_EQ(last_.err, "");
    EXPECT_TRUE(FileHas("eMem1-K217=0")) << FileText();
    EXPECT_TRUE(FileHas("eMemoryCount-K217=0"));
    EXPECT_TRUE(FileHas("eMem1 unit-K217=0"));
    const auto next = Run({"rcl", "m+"});
    EXPECT_EQ(next[kLeft], "TTL ");
    EXPECT_EQ(Trim(next[kMain]), "0.");
}

TEST_F(KeyPlayerSettingsTest, DamagedFileIsReadAsDefaults) {
    // WriteFile runs once, so only the first case reads this text as written; each later case
    // reads what the runs before it left in the file.
    WriteFile(
        "[Settings]\n"
        "Calc=K217\n"
        "gixPermanentDenominatorAccuracy-K217=9\n"
        "gixDenominatorAccuracy-K217=-4\n"
        "gaixPreferredDisplayUnit2-K217=1234\n"
        "gixCurrentWeightPerCubic-K217=7\n"
        "gbIsPermExponentEnabled-K217=perhaps\n"
        "R-HT-K217=nan\n"
        "OC-K217=inf\n"
        "FLOR-K217=garbage text !!\n"
        "M1-K217=1e400\n"
        "eMem1-K217=12\n"
        "eMem1%20unit-K217=999\n"
        "eMemoryCount-K217=three\n"
        "this is no setting at all\n"
        "\x01\x02\xFE\xFF\n");
    const struct {
        std::vector<std::string> keys;
        const char* main;
        const char* fraction;
    } cases[] = {
        {{"conv", "store"}, "0", "1 /16"},
        {{"12", "feet", "x", "6", "inch", "="}, "6.", ""},
        {{"rcl", "7"}, "7", "1 / 2"},
        {{"rcl", "5"}, "16", ""},
        {{"rcl", "8"}, "10", ""},
        {{"rcl", "1"}, "0.", ""},
        {{"1", "yds", "yds", "yds", "conv", "6"}, "1.5", ""},
        {{"5", "+", "3", "="}, "8.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.front() + " " + c.keys.back());
        const auto fields = Run(c.keys);
        EXPECT_EQ(Trim(fields[kMain]), c.main);
        EXPECT_EQ(Trim(fields[kFraction]), c.fraction);
        // None of the stored infinities or NaNs may reach any field of the display.
        for (const auto& f : fields) {
            EXPECT_EQ(f.find("inf"), std::string::npos) << f;
            EXPECT_EQ(f.find("nan"), std::string::npos) << f;
        }
    }
}

TEST_F(KeyPlayerSettingsTest, GarbageFilesNeverStopTheCalculator) {
    // Rounds 0, 1, 4 and 5 write raw bytes and the others draw from the 13-character alphabet; odd
    // rounds start with a section header. Each round seeds from its own number, so every run of
    // the test sees the same files.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        std::string text = round % 2 ? "[Settings]\n" : "";
        unsigned seed = 77u + static_cast<unsigned>(round);
        for (int i = 0; i < 3000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Takes bits 16 to 23 of the seed as the next byte.
            const char pick = static_cast<char>((seed >> 16) & 0xFF);
            static const char kAlphabet[] = "=[]\n\\\"%,;aZ9 ";
            // The size minus one leaves the alphabet's terminating zero out of the choice.
            text += round % 4 < 2 ? pick : kAlphabet[(seed >> 16) % (sizeof kAlphabet - 1)];
        }
        WriteFile(text);
        const auto fields = Run({"2", "+", "3", "=", "rcl", "7"});
        // Run has already checked status 0; the register's label shows that the keys were carried
        // out to the recall.
        EXPECT_EQ(fields[kLeft], "R-HT");
    }
}

TEST_F(KeyPlayerSettingsTest, OddButWritableFilesAreNoWriteFailure) {
    // A byte-order mark, a line without '=', a lower-case section and a value in a typed form;
    // each must still leave no note, and the run must store 5 in OC.
    for (const char* text : {"\xEF\xBB\xBF[Settings]\nCalc=K217\n", "[Settings]\nno equals sign here\n",
                             "[settings]\nR-HT-K217=8\n", "[Settings]\nCalc=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n"}) {
        SCOPED_TRACE(text);
        WriteFile(text);
        Run({"5", "store", "5"});
        EXPECT_EQ(last_.err, "");
        EXPECT_TRUE(FileHas("OC-K217=5")) << FileText();
        // The written file must not carry a marker for a value that could not be read.
        EXPECT_EQ(FileText().find("@Invalid"), std::string::npos);
    }
    // The user's lower-case section is the one section, and its values count.
    WriteFile("[settings]\nCalc=K217\nR-HT-K217=8\nR-HT unit-K217=10\nR-HT dim-K217=1\n");
    EXPECT_EQ(Trim(Run({"rcl", "7"})[kMain]), "8");
    Run({"5"});
    // After a run the lower-case header is gone from the file, while the recall still shows the
    // value it held.
    EXPECT_EQ(FileText().find("[settings]"), std::string::npos);
    EXPECT_EQ(Trim(Run({"rcl", "7"})[kMain]), "8");
}

TEST_F(KeyPlayerSettingsTest, PipesAndDevicesAreRefused) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        // RunPlayer is called directly because Run would fail the test on this non-zero status.
        const PlayerRun run = RunPlayer({"--settings", file, "5"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}

// A path below a plain file, a folder given as the file, and a read-only file in a folder that can
// be entered but not written.
TEST_F(KeyPlayerSettingsTest, UnwritableSettingsDoNotStopTheCalculator) {
    std::ofstream(dir_ / "plain") << "x";
    std::filesystem::create_directory(dir_ / "folder");
    std::filesystem::create_directory(dir_ / "locked");
    std::ofstream(dir_ / "locked" / "s.ini") << "[Settings]\nCalc=K217\n";
    std::filesystem::permissions(dir_ / "locked" / "s.ini", std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);
    const std::string files[] = {(dir_ / "plain" / "s.ini").string(), (dir_ / "folder").string(),
                                 (dir_ / "locked" / "s.ini").string()};
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        // Within the run the stored values are in effect.
        const auto fields = Run({"7", "inch", "3", "\\", "4", "store", "7", "on/c", "on/c", "5", "conv", "store", "+",
                                 "on/c", "rcl", "7", "+", "1", "="},
                                file);
        // The 7 3/4 recalled from register 7 plus 1 shows 8 and 3 / 4 even though nothing could be
        // saved.
        EXPECT_EQ(Trim(fields[kMain]), "8");
        EXPECT_EQ(Trim(fields[kFraction]), "3 / 4");
        // A note says that the file was not written.
        if (file != files[2] || geteuid() != 0) {
            EXPECT_NE(last_.err, "");
            EXPECT_EQ(std::count(last_.err.begin(), last_.err.end(), '\n'), 1) << last_.err;
        }
    }
}

TEST_F(KeyPlayerSettingsTest, CommaSeparatorIsStoredAsAPoint) {
    // With a comma as the separator the display shows "7,75", while the file still gets "7.75".
    auto fields = Run({"--decimal-separator", ",", "7.75", "inch", "store", "7"});
    EXPECT_EQ(Trim(fields[kMain]), "7,75");
    EXPECT_TRUE(FileHas("R-HT-K217=7.75")) << FileText();
    fields = Run({"--decimal-separator", ",", "rcl", "7"});
    EXPECT_EQ(Trim(fields[kMain]), "7,75");
    EXPECT_EQ(fields[kLeft], "R-HT");
    // Without the option the same stored value reads back with a point.
    fields = Run({"rcl", "7"});
    EXPECT_EQ(Trim(fields[kMain]), "7.75");
}

TEST_F(KeyPlayerSettingsTest, PasteAfterTheKeys) {
    auto fields = Run({"--paste", "5-3 1/2"});
    // The paste is the step of the last line, and "5-3 1/2" is read as 5 feet 3 1/2.
    EXPECT_EQ(fields[kToken], "paste");
    EXPECT_EQ(Trim(fields[kMain]), "5- 3");
    EXPECT_EQ(Trim(fields[kFraction]), "1 / 2");

    // The pasted number is an operand of the keys' pending operation.
    fields = Run({"7", "+", "--paste", "5"});
    // After 7 + the pasted 5 is shown as the operand being entered.
    EXPECT_EQ(Trim(fields[kMain]), "5");
    last_ = RunPlayer({"--trace", "--decimal-separator", ",", "--paste", "12,5", "1", "+"});
    EXPECT_EQ(Trim(LastLineFields(last_.out)[kMain]), "12,5");
    // Three lines in all with the paste's the last, though --paste comes first among the
    // arguments.
    EXPECT_EQ(std::count(last_.out.begin(), last_.out.end(), '\n'), 3);
}

}  // namespace
}  // namespace jl::testing
