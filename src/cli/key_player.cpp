/*
 * Drives the calculator engine without a window for the joistline-keys command. RunKeyPlayer
 * parses the options and gathers key tokens from the arguments, or from standard input when there
 * are none. It checks every token against the run's model before pressing anything. It then
 * attaches an in-memory platform, whose settings may be backed by an INI file, starts the engine,
 * optionally loads a tape, and presses the keys. Afterwards it may paste text, prints the display
 * as tab-separated fields, prints or saves the tape, stops the engine and writes the settings file
 * back. Bad options or tokens return 2 before any key; a tape that cannot be read or loaded
 * returns 1.
 */
#include "cli/key_player.h"

#include <QFile>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <iterator>
#include <string_view>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/key_tokens.h"
#include "engine/calculator.h"
#include "platform/file_io.h"
#include "platform/ini_settings.h"
#include "platform/memory_platform.h"

namespace jl {

namespace {

// The in-memory platform, with its settings in an INI file when one is given.
class KeyPlayerPlatform : public MemoryPlatform {
public:
    // The file may be null, and then settings go to the in-memory store. The file is not owned
    // here; RunKeyPlayer's unique_ptr is declared before the platform and so outlives it.
    explicit KeyPlayerPlatform(IniSettings* file) : file_(file) {}
    std::optional<std::string> ReadSetting(const std::string& app, const std::string& section,
                                           const std::string& key) override {
        // With a file, the application name is ignored: the file holds the settings of this one
        // run.
        return file_ ? file_->Read(section, key) : MemoryPlatform::ReadSetting(app, section, key);
    }
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override {
        if (file_) {
            file_->Write(section, key, value);
        } else {
            MemoryPlatform::WriteSetting(app, section, key, value);
        }
    }

    std::string CurrentDateText() override { return ShortDateNow(); }
    std::string CurrentTimeText() override { return ShortTimeNow(); }

private:
    // Borrowed pointer; may be null.
    IniSettings* file_;
};

const char kUsage[] =
    "usage: joistline-keys [--model K217|K394] [--settings FILE] [--decimal-separator C] [--trace]\n"
    "                      [--paste TEXT] [--tape] [--load-tape FILE] [--save-tape FILE] [KEY ...]\n"
    "Presses the keys given (or, without any, the whitespace-separated keys read from standard input)\n"
    "on a calculator switched on and cleared, and prints the display: token, left field, main field,\n"
    "fraction field, annunciator line and reading, tab-separated. --trace prints a line after every key.\n"
    "--tape then prints every tape row; --load-tape loads a tape file before the keys, --save-tape saves\n"
    "the tape to a file after them.\n";

// Punctuation the display, the tape and pasted text use for something else.
const std::string_view kReservedPunctuation = "-/^_*$\"";

// An empty model means none was given, so the settings file may choose it.
struct Options {
    bool help = false;
    std::string model;
    std::string settingsFile;
    std::optional<std::string> paste;
    // Default separator; only a value that passed UsableSeparator replaces it.
    char separator = '.';
    bool trace = false;
    bool tape = false;
    std::string loadTape;
    std::string saveTape;
    std::vector<std::string> tokens;
};

// The keys to press, token by token, kept flat: a million keys from
// standard input take a few megabytes.
struct Script {
    // The string_views in tokens point into this text when keys come from standard input, so it
    // must not change after Tokens runs.
    std::string input;                      // standard input, when the keys come from there
    std::vector<std::string_view> tokens;
    std::vector<KeyIndex> keys;
    // For example, a token giving two keys followed by one giving a single key yields ends {2, 3}.
    std::vector<size_t> ends;               // the keys of token i end at ends[i]
};

// Splits on whitespace into views of text, so text must outlive the result. Bytes are cast to
// unsigned char before isspace; empty or all-blank text gives no tokens.
std::vector<std::string_view> Tokens(const std::string& text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (true) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        tokens.emplace_back(text.data() + start, i - start);
    }
    return tokens;
}

// Text for a message: control bytes and bytes above ASCII as \xNN.
std::string Printable(std::string_view text) {
    // For example, "a", a tab and byte 0xE9 become "a\x09\xE9". The eight-byte buffer holds the
    // four characters of \xNN and the terminating zero.
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

// Accepts exactly one ASCII punctuation byte outside the reserved set: "," passes, while "-", "ab"
// and an empty value fail.
bool UsableSeparator(const std::string& sep) {
    if (sep.size() != 1) return false;
    const unsigned char c = static_cast<unsigned char>(sep[0]);
    return c < 0x80 && std::ispunct(c) && kReservedPunctuation.find(static_cast<char>(c)) == std::string_view::npos;
}

// A settings file that is a pipe, a socket or a device would be waited on or
// read without end: it is refused. (A folder or an unwritable place is not
// refused: the values then stay in effect for the run, with a note.)
std::string SettingsFileProblem(const std::string& path) {
    if (path.empty()) return "option --settings needs a file name";
    std::error_code error;
    // The error_code form does not throw. A path that does not exist is accepted, and any other
    // status error falls through to the default case and is accepted too.
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    switch (status.type()) {
        case std::filesystem::file_type::fifo:
        case std::filesystem::file_type::socket:
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "the settings file " + Printable(path) + " is a pipe or a device, not a file";
        default: return {};
    }
    return {};
}

// The settings file's name as the settings store takes it. The store names
// files in the system's file-name encoding; a name it cannot hold (bytes
// that are not UTF-8) would lead it to another file, so it is refused.
std::optional<QString> SettingsFileName(const std::string& path) {
    // A round trip through the store's decoding: if encoding the decoded name does not give the
    // same bytes back, the name is refused.
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) return std::nullopt;
    return name;
}

// Parses the options; returns an error text when they are bad.
std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
    // Options are read left to right, so a repeated option keeps its last value; the first error
    // stops parsing. The value lambda consumes the next argument by advancing i. A single-dash
    // word other than -h, and a bare "--", are kept as key tokens and checked later with the rest.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name, std::string& into) -> std::string {
            if (i + 1 >= args.size()) return std::string("option ") + name + " needs a value";
            into = args[++i];
            return {};
        };
        if (a == "--model") {
            if (auto e = value("--model", options.model); !e.empty()) return e;
            if (options.model != "K217" && options.model != "K394") {
                return "unknown model '" + Printable(options.model) + "' (use K217 or K394)";
            }
        } else if (a == "--settings") {
            if (auto e = value("--settings", options.settingsFile); !e.empty()) return e;
            // The file type is checked before the name encoding, and both before anything opens
            // the file.
            if (auto e = SettingsFileProblem(options.settingsFile); !e.empty()) return e;
            if (!SettingsFileName(options.settingsFile)) {
                return "the settings file name " + Printable(options.settingsFile) +
                       " is not in the system's file-name encoding (UTF-8)";
            }
        } else if (a == "--decimal-separator") {
            std::string sep;
            if (auto e = value("--decimal-separator", sep); !e.empty()) return e;
            if (!UsableSeparator(sep)) {
                return "decimal separator must be one punctuation character other than " +
                       std::string(kReservedPunctuation) + ": '" + Printable(sep) + "'";
            }
            // Safe to take the first byte: UsableSeparator has ensured exactly one.
            options.separator = sep[0];
        } else if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--paste") {
            std::string text;
            if (auto e = value("--paste", text); !e.empty()) return e;
            // Kept as UTF-8 here and converted to Latin-1 only when pasted.
            options.paste = text;
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a == "--tape") {
            options.tape = true;
        } else if (a == "--load-tape") {
            if (auto e = value("--load-tape", options.loadTape); !e.empty()) return e;
            if (options.loadTape.empty()) return "option --load-tape needs a file name";
        } else if (a == "--save-tape") {
            if (auto e = value("--save-tape", options.saveTape); !e.empty()) return e;
            if (options.saveTape.empty()) return "option --save-tape needs a file name";
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            return "unknown option '" + Printable(a) + "'";
        } else {
            options.tokens.push_back(a);
        }
    }
    return {};
}

// One line per call: the token, each display field and the reading. Every field is converted from
// the engine's Latin-1 to UTF-8 for output.
void PrintState(std::ostream& out, const std::string& token) {
    out << Latin1ToUtf8(token) << '\t';
    const calculator::Display shown = calculator::Shown();
    for (const std::string& field : shown.fields) out << Latin1ToUtf8(field) << '\t';
    out << Latin1ToUtf8(shown.reading) << '\n';
}

// One line per tape row, starting at row 0, each with its four cells.
void PrintTape(std::ostream& out) {
    for (size_t row = 0; row < calculator::TapeRowCount(); ++row) {
        out << "tape";
        for (int column = 0; column < 4; ++column) out << '\t' << Latin1ToUtf8(calculator::TapeCell(row, column));
        out << '\n';
    }
}

}  // namespace

// Returns 0 on success, 2 for bad options or tokens, and 1 for a tape file that cannot be read or
// loaded, or a failed tape save.
int RunKeyPlayer(const std::string& programName, const std::vector<std::string>& args, std::istream& in,
                 std::ostream& out, std::ostream& err) {
    Options options;
    if (auto error = ParseOptions(args, options); !error.empty()) {
        err << "joistline-keys: " << error << '\n';
        return 2;
    }
    // Help is printed only if parsing succeeded, so "--help --bogus" still fails with status 2.
    // With help, no engine is started.
    if (options.help) {
        out << kUsage;
        return 0;
    }
    Script script;
    // Standard input is read to its end only when no key tokens were given as arguments.
    if (options.tokens.empty()) {
        script.input.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        script.tokens = Tokens(script.input);
    } else {
        script.tokens.assign(options.tokens.begin(), options.tokens.end());
    }
    std::unique_ptr<IniSettings> file;
    // Dereferencing is safe: ParseOptions has already refused names that SettingsFileName rejects.
    if (!options.settingsFile.empty()) file = std::make_unique<IniSettings>(*SettingsFileName(options.settingsFile));
    // A set-aside note is only reported; the run goes on.
    if (file && !file->SetAsideNote().isEmpty()) err << "joistline-keys: " << Printable(file->SetAsideNote().toStdString()) << '\n';
    std::string model = options.model;
    // Without --model, the stored "Calc" value chooses the model. Anything other than exactly
    // K394, including a missing value or "k394", becomes K217.
    if (model.empty() && file) model = file->Read(kSettingsSection, "Calc").value_or("");
    if (model != "K394") model = "K217";

    // Every token is checked, on the model of the run, before the first key
    // is pressed.
    script.ends.reserve(script.tokens.size());
    for (std::string_view token : script.tokens) {
        auto keys = KeysForToken(std::string(token), model);
        // One bad token anywhere stops the run with status 2, before the engine starts and before
        // any output.
        if (!keys) {
            if (IsTrigModelToken(std::string(token))) {
                err << "joistline-keys: the key '" << Printable(token) << "' is on K394 only, not on " << model << '\n';
            } else {
                err << "joistline-keys: unknown key '" << Printable(token) << "'\n";
            }
            return 2;
        }
        script.keys.insert(script.keys.end(), keys->begin(), keys->end());
        // Records where this token's keys end, so the pressing loop can trace after each token.
        script.ends.push_back(script.keys.size());
    }

    // Declared before platformGone, so it is destroyed after it: Detach runs while the platform
    // still exists, on every return from here on.
    KeyPlayerPlatform platform(file.get());
    platform.separator = options.separator;
    calculator::Attach(platform);
    // The platform ends with this run; the engine keeps no pointer to it.
    struct PlatformGone {
        ~PlatformGone() { calculator::Detach(); }
    } platformGone;
    calculator::Start(calculator::ApplicationName(programName, "joistline-keys"));
    calculator::ChooseModel(model);

    if (!options.loadTape.empty()) {
        std::string bytes, error;
        // Reading is capped at kLargestTapeFile bytes.
        if (!ReadWholeFile(options.loadTape, bytes, error, kLargestTapeFile)) {
            err << "joistline-keys: the tape file " << Printable(options.loadTape) << " cannot be read: " << error
                << '\n';
            return 1;
        }
        // The tape is loaded before any key, so the keys act on the loaded tape.
        const TapeLoad load = calculator::LoadTape(bytes);
        if (!load.loaded) {
            err << "joistline-keys: the tape file " << Printable(options.loadTape) << " cannot be loaded: " << load.error
                << '\n';
            return 1;
        }
    }

    // The keys are pressed as on the pictured keypad, without the flash.
    size_t next = 0;
    for (size_t t = 0; t < script.tokens.size(); ++t) {
        // next carries over between tokens: it presses the keys up to ends[t], then traces that
        // token.
        for (; next < script.ends[t]; ++next) calculator::PressKey(script.keys[next]);
        if (options.trace) PrintState(out, std::string(script.tokens[t]));
    }
    // The final line is labelled with the last token, or left empty when there were no keys.
    std::string last = script.tokens.empty() ? std::string() : std::string(script.tokens.back());
    if (options.paste) {
        calculator::Paste(Utf8ToLatin1(*options.paste));
        last = "paste";
        if (options.trace) PrintState(out, last);
    }
    // Without --trace only the end state is printed, after any paste.
    if (!options.trace) PrintState(out, last);
    if (options.tape) PrintTape(out);
    int status = 0;
    if (!options.saveTape.empty()) {
        std::string error;
        // A failed save sets status 1 but the run goes on, so the engine still stops and the
        // settings are still written.
        if (!ReplaceFile(options.saveTape, calculator::TapeFileText(kCompanyPlaceholder), error)) {
            err << "joistline-keys: the tape could not be saved to " << Printable(options.saveTape) << ": " << error
                << '\n';
            status = 1;
        }
    }
    // The program ends as the calculator window closes: memory and count go.
    calculator::Stop();
    // Sync comes after Stop, so the file gets the settings as the engine leaves them. A failed
    // write is reported but does not change the status.
    if (file && !file->Sync()) {
        err << "joistline-keys: the settings file " << Printable(options.settingsFile) << " could not be written\n";
    }
    return status;
}

}  // namespace jl
