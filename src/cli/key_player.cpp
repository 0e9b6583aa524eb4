#include "cli/key_player.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/key_tokens.h"
#include "display/panel.h"
#include "engine/dispatch.h"
#include "engine/paste.h"
#include "engine/power.h"
#include "engine/state.h"
#include "platform/ini_settings.h"
#include "platform/memory_platform.h"
#include "settings/store.h"

namespace jl {

namespace {

// The in-memory platform, with its settings in an INI file when one is given.
class KeyPlayerPlatform : public MemoryPlatform {
public:
    explicit KeyPlayerPlatform(IniSettings* file) : file_(file) {}
    std::optional<std::string> ReadSetting(const std::string& app, const std::string& section,
                                           const std::string& key) override {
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

private:
    IniSettings* file_;
};

struct Options {
    std::string model;
    std::string settingsFile;
    std::optional<std::string> paste;
    char separator = '.';
    bool trace = false;
    std::vector<std::string> tokens;
};

struct Press {
    std::string token;
    std::vector<KeyIndex> keys;
};

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? std::string("joistline-keys") : name;
}

// Parses the options; returns an error text when they are bad.
std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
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
                return "unknown model '" + options.model + "' (use K217 or K394)";
            }
        } else if (a == "--settings") {
            if (auto e = value("--settings", options.settingsFile); !e.empty()) return e;
        } else if (a == "--decimal-separator") {
            std::string sep;
            if (auto e = value("--decimal-separator", sep); !e.empty()) return e;
            if (sep.size() != 1 || (sep[0] >= '0' && sep[0] <= '9') || sep[0] == ' ') {
                return "decimal separator must be one character other than a digit or blank: '" + sep + "'";
            }
            options.separator = sep[0];
        } else if (a == "--paste") {
            std::string text;
            if (auto e = value("--paste", text); !e.empty()) return e;
            options.paste = text;
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            return "unknown option '" + a + "'";
        } else {
            options.tokens.push_back(a);
        }
    }
    return {};
}

void PrintState(std::ostream& out, const std::string& token) {
    out << Latin1ToUtf8(token) << '\t';
    for (int i = 0; i < 4; ++i) out << Latin1ToUtf8(DisplayField(i)) << '\t';
    out << Latin1ToUtf8(gPanel.gsDisplayReading) << '\n';
}

}  // namespace

int RunKeyPlayer(const std::string& programName, const std::vector<std::string>& args, std::istream& in,
                 std::ostream& out, std::ostream& err) {
    Options options;
    if (auto error = ParseOptions(args, options); !error.empty()) {
        err << "joistline-keys: " << error << '\n';
        return 2;
    }
    if (options.tokens.empty()) {
        std::string token;
        while (in >> token) options.tokens.push_back(token);
    }
    std::vector<Press> presses;
    presses.reserve(options.tokens.size());
    for (const auto& token : options.tokens) {
        auto keys = KeysForToken(token);
        if (!keys) {
            err << "joistline-keys: unknown key '" << token << "'\n";
            return 2;
        }
        presses.push_back({token, std::move(*keys)});
    }
    std::unique_ptr<IniSettings> file;
    if (!options.settingsFile.empty()) file = std::make_unique<IniSettings>(QString::fromStdString(options.settingsFile));

    KeyPlayerPlatform platform(file.get());
    platform.separator = options.separator;
    FreshEngineState(platform);
    EngineStart(BaseName(programName) + "_231_big");
    std::string model = options.model;
    if (model.empty()) model = ReadSetting("Calc").value_or("K217");
    ChooseModel(model);

    for (const auto& press : presses) {
        for (KeyIndex key : press.keys) CalcKeyPress(key);
        if (options.trace) PrintState(out, press.token);
    }
    std::string last = presses.empty() ? std::string() : presses.back().token;
    if (options.paste) {
        PasteValue(Utf8ToLatin1(*options.paste));
        last = "paste";
        if (options.trace) PrintState(out, last);
    }
    if (!options.trace) PrintState(out, last);
    // The program ends as the calculator window closes: memory and count go.
    EngineStop();
    if (file && !file->Sync()) {
        err << "joistline-keys: the settings file " << options.settingsFile << " could not be written\n";
    }
    return 0;
}

}  // namespace jl
