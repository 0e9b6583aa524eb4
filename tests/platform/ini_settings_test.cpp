// The settings store as an INI file: keys with blanks, sections without
// regard to case, values as text, and files that cannot be written or read.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ini_settings.h"

namespace jl::testing {
namespace {

// Each test gets a fresh folder made by mkdtemp and removes it in TearDown, so files written by
// one test never reach another.
class IniSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "joistline-ini-XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is
        // passed and then kept as the folder name; a failed assert here stops the test before its
        // body runs.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner permissions come back first so remove_all can enter the folder even if its
        // permissions were narrowed; both calls take an error_code so cleanup never throws or
        // fails a test.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    void WriteFile(const std::string& name, const std::string& text) const {
        // Binary mode keeps \r\n, control bytes and high bytes exactly as given, so the stores see
        // the hand-written text byte for byte.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
};

TEST_F(IniSettingsTest, WrittenValuesAreReadBackByALaterStore) {
    {
        IniSettings ini(Q(Path("a.ini")));
        ini.Write("Settings", "R-HT unit-K217", "10");
        ini.Write("Settings", "R-HT-K217", "7.75");
        ini.Write("Settings", "CompanyInfo", "Company name or project name (optional)");
        ini.Write("Settings", "empty", "");
        EXPECT_EQ(ini.Read("Settings", "R-HT-K217"), "7.75");
        // Sync reports whether the file was written; the closing brace then destroys this store,
        // so the next one can only see what reached the disk.
        EXPECT_TRUE(ini.Sync());
    }
    IniSettings again(Q(Path("a.ini")));
    EXPECT_EQ(again.Read("Settings", "R-HT unit-K217"), "10");
    EXPECT_EQ(again.Read("Settings", "R-HT-K217"), "7.75");
    EXPECT_EQ(again.Read("Settings", "CompanyInfo"), "Company name or project name (optional)");
    EXPECT_EQ(again.Read("Settings", "empty"), "");
    // A missing key reads as nullopt, which stays distinct from the empty string stored under
    // "empty".
    EXPECT_EQ(again.Read("Settings", "missing"), std::nullopt);
    // Sections compare without regard to case, keys do not.
    EXPECT_EQ(again.Read("settings", "R-HT-K217"), "7.75");
    EXPECT_EQ(again.Read("SETTINGS", "R-HT-K217"), "7.75");
}

TEST_F(IniSettingsTest, Latin1TextKeepsItsBytes) {
    {
        IniSettings ini(Q(Path("b.ini")));
        // Besides two high Latin-1 bytes, the value holds quotes, a comma, an equals sign and a
        // semicolon, all characters an INI file could treat as syntax.
        ini.Write("Settings", "CompanyInfo", "Caf\xE9 \xB0 \"quoted\", a=b; c");
        ASSERT_TRUE(ini.Sync());
    }
    IniSettings again(Q(Path("b.ini")));
    EXPECT_EQ(again.Read("Settings", "CompanyInfo"), "Caf\xE9 \xB0 \"quoted\", a=b; c");
}

TEST_F(IniSettingsTest, HandWrittenAndDamagedFilesAreRead) {
    // Valid lines sit among a line without '=', an empty key, an unclosed section and control
    // bytes; the valid ones must still read.
    WriteFile("c.ini",
              "[Settings]\nCalc=K394\nOC-K217=17.5\nnot a line\n=\n[broken\n\x01\x02\xFF\xFE garbage\n"
              "gbIsRakeAscending-K217=True\n");
    IniSettings ini(Q(Path("c.ini")));
    EXPECT_EQ(ini.Read("Settings", "Calc"), "K394");
    EXPECT_EQ(ini.Read("Settings", "OC-K217"), "17.5");
    EXPECT_EQ(ini.Read("Settings", "nothing"), std::nullopt);

    std::string binary;
    // Since 131 is odd, every 256 consecutive i give every byte value once, so the 4096 bytes hold
    // each value 16 times.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
    WriteFile("d.ini", binary);
    IniSettings damaged(Q(Path("d.ini")));
    EXPECT_EQ(damaged.Read("Settings", "Calc"), std::nullopt);
    // A store whose file gave nothing still takes values in memory.
    damaged.Write("Settings", "Calc", "K217");
    EXPECT_EQ(damaged.Read("Settings", "Calc"), "K217");
}

TEST_F(IniSettingsTest, HandWrittenCommasStayOneText) {
    // Commas in an unquoted, hand-written value must read back as one text, both before and after
    // the store rewrites the file.
    WriteFile("e.ini", "[Settings]\nCompanyInfo=Smith, Sons and Co.\n");
    IniSettings ini(Q(Path("e.ini")));
    EXPECT_EQ(ini.Read("Settings", "CompanyInfo"), "Smith, Sons and Co.");
    ini.Write("Settings", "CompanyInfo", "Brown, Inc.");
    ASSERT_TRUE(ini.Sync());
    IniSettings again(Q(Path("e.ini")));
    EXPECT_EQ(again.Read("Settings", "CompanyInfo"), "Brown, Inc.");
}

TEST_F(IniSettingsTest, HostileAndHandEditedFiles) {
    const struct {
        const char* name;
        const char* text;
        // A nullptr here means Calc must read as missing, both now and after the rewrite.
        const char* calc;   // what "Calc" reads, or nullptr for missing
    } cases[] = {
        {"lower", "[settings]\nCalc=K394\n", "K394"},
        {"upper", "[SETTINGS]\r\nCalc = K394 \r\n", "K394"},
        {"bom", "\xEF\xBB\xBF[Settings]\nCalc=K394\n", "K394"},
        {"no equals", "[Settings]\njust words\nCalc=K394\n", "K394"},
        {"variant", "[Settings]\nCalc=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n",
         "@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)"},
        {"bytearray", "[Settings]\nCalc=@ByteArray(K394)\n", "@ByteArray(K394)"},
        {"two sections", "[Settings]\nCalc=K217\n[settings]\nCalc=K394\n", "K394"},
        {"quoted", "[Settings]\nCalc=\"K394\"\n", "K394"},
        {"outside", "Calc=K394\n", nullptr},
        // Slashes join section and key in the store: such names are none of ours.
        {"slash section", "[Settings/]\nCalc=K394\n[Settings]\nOC-K217=9\n", nullptr},
        {"slash key", "[Settings]\nCalc/x=K394\nCalc\\y=K394\n", nullptr},
    };
    // Each case writes its own file, so a hostile file cannot leak into the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".ini";
        WriteFile(file, c.text);
        {
            IniSettings ini(Q(Path(file)));
            if (c.calc) {
                EXPECT_EQ(ini.Read("Settings", "Calc"), c.calc);
            } else {
                EXPECT_EQ(ini.Read("Settings", "Calc"), std::nullopt);
            }
            // Writing and syncing over each odd file checks that the store can still save after
            // reading it.
            ini.Write("Settings", "OC-K217", "16");
            // Reading the odd file is no failure to write.
            EXPECT_TRUE(ini.Sync());
        }
        // The values written stay plain, and the file keeps one section.
        std::ifstream in(dir_ / file, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The raw file must hold no "@Invalid" text and no lower-case [settings] header, so
        // duplicate or odd sections end up merged into the one written section.
        EXPECT_EQ(written.find("@Invalid"), std::string::npos) << written;
        EXPECT_EQ(written.find("[settings]"), std::string::npos) << written;
        IniSettings again(Q(Path(file)));
        EXPECT_EQ(again.Read("Settings", "OC-K217"), "16");
        if (c.calc) {
            EXPECT_EQ(again.Read("Settings", "Calc"), c.calc);
        }
    }
}

TEST_F(IniSettingsTest, AwkwardTextRoundTrips) {
    // The texts cover padding, quotes, a backslash, line breaks, INI comment and assignment
    // characters, a percent sign, a line that looks like a section, and the empty string.
    const std::string texts[] = {"  leading and trailing  ", "\"quoted\"", "back\\slash", "two\nlines\r\n",
                                 "a=b;c#d", "100%", "[not a section]", ""};
    {
        IniSettings ini(Q(Path("f.ini")));
        int i = 0;
        // The key names themselves hold a blank, a percent sign, an equals sign and a bracket.
        for (const auto& t : texts) ini.Write("Settings", "key " + std::to_string(i++) + " %=[", t);
        ASSERT_TRUE(ini.Sync());
    }
    IniSettings again(Q(Path("f.ini")));
    int i = 0;
    for (const auto& t : texts) EXPECT_EQ(again.Read("Settings", "key " + std::to_string(i++) + " %=["), t);
}

TEST_F(IniSettingsTest, PerUserStoreIsAFileNamedAfterTheApplication) {
    // Per-user INI files are sent into the test folder, so the real user settings are never
    // touched.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Q(dir_.string()));
    {
        auto store = IniSettings::ForUser("joistline_231_big");
        store->Write("Settings", "Calc", "K394");
        ASSERT_TRUE(store->Sync());
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "JoistlinePro" / "joistline_231_big.ini"));
    // The lower-case section name shows the per-user store also compares sections without regard
    // to case.
    EXPECT_EQ(IniSettings::ForUser("joistline_231_big")->Read("settings", "Calc"), "K394");
}

TEST_F(IniSettingsTest, UnwritableFileKeepsTheValuesForTheRun) {
    // A file inside something that is not a folder can never be written.
    WriteFile("plain", "x");
    // The parent of this path is a regular file, so the file can never be created.
    IniSettings ini(Q(Path("plain") + "/s.ini"));
    ini.Write("Settings", "M1-K217", "9");
    EXPECT_EQ(ini.Read("Settings", "M1-K217"), "9");
    // Sync reports the failure, yet the value stays readable for the rest of the run.
    EXPECT_FALSE(ini.Sync());
    EXPECT_EQ(ini.Read("Settings", "M1-K217"), "9");
}

}  // namespace
}  // namespace jl::testing
