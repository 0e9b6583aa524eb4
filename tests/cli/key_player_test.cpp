// The command-line key player: tokens, options, printed lines and failures.
#include <algorithm>

#include "engine_fixture.h"

namespace jl::testing {
namespace {

// Splits on newlines; a final newline adds no empty last line, text without one keeps its last
// piece, and empty text gives no lines, so "a\nb\n" gives {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Splits on tabs, keeping empty fields and always returning at least one, so "a\t\tb" gives {"a",
// "", "b"} and "a\t" gives {"a", ""}.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

// Positions of the six tab-separated fields of a printed state line; the first is the token just
// played.
enum { kToken, kLeft, kMain, kFraction, kAnnunciators, kReading };

// The fields of the only line printed.
std::vector<std::string> OnlyLine(const PlayerRun& run) {
    // These checks record failures without stopping, so the test goes on and reports every
    // mismatch.
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    EXPECT_EQ(lines.size(), 1u) << run.out;
    // With no output this returns six empty fields, so callers indexing up to kReading stay in
    // range.
    return lines.empty() ? std::vector<std::string>(6) : Fields(lines[0]);
}

TEST(KeyPlayerTest, PrintsTheStateAfterTheLastKey) {
    const PlayerRun run = RunPlayer({"5", "feet", "6", "inch", "3", "\\", "8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The token field holds the last token, 8; the main and fraction fields show 5- 6 and 3 / 8
    // together, and both FEET and INCH are lit.
    EXPECT_EQ(run.out, "8\t    \t   5- 6\t 3 / 8\t                      FEET      INCH\t0. \n");
}

TEST(KeyPlayerTest, TokensFromStandardInputWhenNoneAreGiven) {
    // Standard input is split on any whitespace, newlines and leading spaces included, so the last
    // token read is feet.
    const auto fields = OnlyLine(RunPlayer({}, "12.5\n  feet\n"));
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[kToken], "feet");
    EXPECT_EQ(fields[kMain], "    12.5");

    // Key arguments win over standard input.
    EXPECT_EQ(OnlyLine(RunPlayer({"7"}, "9"))[kMain], "      7");
}

TEST(KeyPlayerTest, TokensAreCaseInsensitiveAndNumberedKeysWork) {
    // Tokens match in any case, and #n presses the key with index n.
    const auto fields = OnlyLine(RunPlayer({"5", "FEET", "On/C", "1.5", "#16", "\\", "12", "CONV", "-"}));
    EXPECT_EQ(fields[kMain], "    1.5\xC2\xAF");   // the exponent minus in UTF-8
    EXPECT_EQ(fields[kFraction], "12    ");
    // Two raw key indexes in a row are played like named keys.
    EXPECT_EQ(OnlyLine(RunPlayer({"#7", "#45"}))[kMain], "    700");
}

TEST(KeyPlayerTest, TracePrintsALinePerToken) {
    // With --trace each token prints its own six-field state line, not just the final one.
    const PlayerRun run = RunPlayer({"--trace", "12.5", "feet", "conv"});
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_EQ(Fields(line).size(), 6u) << line;
    EXPECT_EQ(Fields(lines[0])[kToken], "12.5");
    EXPECT_EQ(Fields(lines[0])[kLeft], "    ");
    EXPECT_EQ(Fields(lines[0])[kMain], "    12.5");
    EXPECT_EQ(Fields(lines[1])[kAnnunciators], "                      FEET          ");
    // The third line, after conv, shows CONV in the left field while the prefix is pending.
    EXPECT_EQ(Fields(lines[2])[kLeft], "CONV");
}

TEST(KeyPlayerTest, ReadingOfAValue) {
    // conv then + enters pi; the reading field carries a trailing space.
    const auto fields = OnlyLine(RunPlayer({"conv", "+"}));
    EXPECT_EQ(fields[kReading], "3.141593 ");
}

TEST(KeyPlayerTest, DecimalSeparatorOption) {
    // The chosen separator replaces the point in both the main field and the reading.
    const auto fields = OnlyLine(RunPlayer({"--decimal-separator", ",", "conv", "+"}));
    EXPECT_EQ(fields[kMain], "3,141593");
    EXPECT_EQ(fields[kReading], "3,141593 ");
}

TEST(KeyPlayerTest, HelpPrintsTheUsage) {
    // --help prints the usage and exits with status 0 without playing the key 5.
    const PlayerRun run = RunPlayer({"--help", "5"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: joistline-keys", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(KeyPlayerTest, ModelOption) {
    // The model shown in the main field follows --model; without the option the model is K217.
    EXPECT_EQ(OnlyLine(RunPlayer({"--model", "K394", "conv", "x", "=", "+", "+"}))[kMain], "K394 1.2");
    EXPECT_EQ(OnlyLine(RunPlayer({"conv", "x", "=", "+", "+"}))[kMain], "K217 1.2");
}

TEST(KeyPlayerTest, TrigTokensPressTheTrigModelsKeysAsThePadDoes) {
    // The same rows as the pad's keys 31 to 33, whose captions they are.
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> pad;
    } cases[] = {
        {{"30", "sin"}, {"30", "length"}},
        {{"60", "cos"}, {"60", "width"}},
        {{"1", "conv", "tan"}, {"1", "conv", "height"}},
        {{"2", "x", "30", "SIN", "="}, {"2", "x", "30", "length", "="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.back());
        // Both runs use the trig model and print the tape, differing only in the key tokens.
        std::vector<std::string> keys = {"--model", "K394", "--tape"};
        std::vector<std::string> pad = keys;
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        pad.insert(pad.end(), c.pad.begin(), c.pad.end());
        const PlayerRun run = RunPlayer(keys);
        const PlayerRun onPad = RunPlayer(pad);
        ASSERT_EQ(run.status, 0) << run.err;
        // Compares from the first newline on, skipping the state line, whose token field names the
        // token played and so differs between the two runs.
        EXPECT_EQ(run.out.substr(run.out.find('\n')), onPad.out.substr(onPad.out.find('\n')));
        EXPECT_TRUE(run.out.find("SINE\t=") != std::string::npos || run.out.find("TANGENT-") != std::string::npos)
            << run.out;
    }
    // The raw indexes stay.
    EXPECT_EQ(OnlyLine(RunPlayer({"--model", "K394", "30", "#42"}))[kMain], "     0.5");
    // The standard model has no such keys.
    const PlayerRun refused = RunPlayer({"30", "sin"});
    // Naming a key the chosen model lacks is a usage error, status 2, with a message naming both
    // models.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "joistline-keys: the key 'sin' is on K394 only, not on K217\n");
}

TEST(KeyPlayerTest, BadInputStopsBeforeAnyKeyWithOneLine) {
    // Each case is refused before any key is played: unknown tokens and options, bad raw indexes,
    // an unknown or missing model, separators that are empty, longer than one byte, control bytes,
    // signs, digits, letters or space, empty paths, a trig key on K217 and a settings name with a
    // non-UTF-8 byte.
    const std::vector<std::vector<std::string>> cases = {
        {"5", "bogus"}, {"#46"}, {"#-1"}, {"#1x"},      {"--bogus", "5"},
        {"--model", "K999", "5"}, {"--model"},         {"--decimal-separator", ",,"},
        {"--decimal-separator", "\t"}, {"--decimal-separator", "\n"}, {"--decimal-separator", "\x01"},
        {"--decimal-separator", "-"},   {"--decimal-separator", "5"},  {"--decimal-separator", " "},
        {"--decimal-separator", "/"},   {"--decimal-separator", "^"},  {"--decimal-separator", "a"},
        {"--decimal-separator", ""},    {"--settings", ""},            {"5", "\x1b[2J\n"},
        {"--load-tape", ""},            {"--save-tape", ""},           {"30", "sin"},
        {"--model", "K217", "1", "conv", "tan"},                      {"--settings", "s\xFF.ini", "5"},
    };
    for (const auto& args : cases) {
        // Labels a failure with the first one or two arguments.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : std::string()));
        const PlayerRun run = RunPlayer(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Exactly one line on standard error, and it ends with a newline.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_TRUE(!run.err.empty() && run.err.back() == '\n') << run.err;
    }
    // Control bytes of a bad token are shown escaped, never sent as they are.
    const PlayerRun escaped = RunPlayer({"5", "\x1b[2J\x07"});
    EXPECT_NE(escaped.err.find("\\x1B[2J\\x07"), std::string::npos) << escaped.err;
    EXPECT_EQ(escaped.err.find('\x1b'), std::string::npos);
    // An unknown token on standard input too.
    const PlayerRun run = RunPlayer({}, "5 feet nonsense");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace jl::testing
