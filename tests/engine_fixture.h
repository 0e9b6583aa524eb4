// A freshly started calculator for each test, with keys given as the key
// player's tokens and the display read back field by field.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/key_player.h"
#include "cli/key_tokens.h"
#include "display/panel.h"
#include "engine/dispatch.h"
#include "engine/power.h"
#include "machine/state.h"
#include "platform/memory_platform.h"
#include "tape/tape.h"

namespace jl::testing {

// The settings-store application name of the tests.
inline const std::string kApp = "joistline-tests_231_big";

// Where the in-memory store keeps a key of section "Settings".
inline std::string SettingAddress(const std::string& key) { return kApp + "/settings/" + key; }

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Start("K217"); }

    void Start(const std::string& model) {
        FreshEngineState(platform);
        EngineStart(kApp);
        ChooseModel(model);
    }

    // A setting as stored, or "<missing>".
    std::string Stored(const std::string& key) const {
        auto it = platform.settings.find(SettingAddress(key));
        return it == platform.settings.end() ? std::string("<missing>") : it->second;
    }

    // Presses the keys of whitespace-separated key-player tokens.
    void Press(const std::string& tokens) {
        std::istringstream in(tokens);
        std::string token;
        while (in >> token) {
            auto keys = KeysForToken(token, gMachine.gsCalc);
            ASSERT_TRUE(keys.has_value()) << "unknown token " << token;
            for (KeyIndex key : *keys) CalcKeyPress(key);
        }
    }

    static std::string Trimmed(const std::string& s) {
        const size_t first = s.find_first_not_of(' ');
        if (first == std::string::npos) return {};
        return s.substr(first, s.find_last_not_of(' ') - first + 1);
    }

    std::string Shown() const { return Trimmed(Main()); }
    std::string Left() const { return DisplayField(kLeftField); }
    std::string Main() const { return DisplayField(kMainField); }
    std::string Fraction() const { return DisplayField(kFractionField); }
    std::string Annunciators() const { return DisplayField(kAnnunciatorField); }
    std::string Reading() const { return gPanel.gsDisplayReading; }
    bool Lit(const std::string& word) const { return Annunciators().find(word) != std::string::npos; }
    static const TapeCells& LastTapeRow() { return gTape.rows.back().cells; }

    MemoryPlatform platform;
};

// Runs the key player with the given arguments; standard input is `input`.
struct PlayerRun {
    int status;
    std::string out;
    std::string err;
};

inline PlayerRun RunPlayer(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunKeyPlayer("joistline-keys", args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace jl::testing
