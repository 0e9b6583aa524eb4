// The browser edition's way in: plain C functions the page calls through the
// module (web/calculator.js). Text crosses as UTF-8; the engine's Latin-1 is
// converted here. What a call answers stays valid until the next call.
#include <emscripten.h>

#include <string>

#include "engine/calculator.h"
#include "machine/latin1_text.h"
#include "web/browser_platform.h"

namespace {

jl::BrowserPlatform gBrowser;
std::string gAnswer;
bool gStarted = false;

void AppendJsonString(std::string& out, const std::string& utf8) {
    out += '"';
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void AppendFields(std::string& out, const std::array<std::string, 4>& fields) {
    out += '[';
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        AppendJsonString(out, jl::Latin1ToUtf8(fields[i]));
    }
    out += ']';
}

}  // namespace

extern "C" {

// Starts the engine once under the program name given, on the model the
// store names (the standard model when none). The decimal separator is the
// page's locale's (one character; anything else reads as ".").
EMSCRIPTEN_KEEPALIVE void jl_start(const char* programName, int separator) {
    if (gStarted) return;
    gStarted = true;
    gBrowser.separator = separator > 0x20 && separator < 0x7F ? static_cast<char>(separator) : '.';
    jl::calculator::Attach(gBrowser);
    jl::calculator::Start(jl::calculator::ApplicationName(programName, "joistline-web"));
    const std::string calc = jl::calculator::ReadSetting("Calc").value_or("");
    jl::calculator::ChooseModel(calc == "K394" ? "K394" : "K217");
}

// One key from the pictured keypad or the keyboard (0 to 45).
EMSCRIPTEN_KEEPALIVE void jl_press(int key) {
    if (key < 0 || key >= jl::kKeyCount) return;
    gBrowser.ForgetAfterKey();
    jl::calculator::PressKey(static_cast<jl::KeyIndex>(key));
}

EMSCRIPTEN_KEEPALIVE void jl_choose_model(const char* code) {
    gBrowser.ForgetAfterKey();
    jl::calculator::ChooseModel(std::string(code) == "K394" ? "K394" : "K217");
}

EMSCRIPTEN_KEEPALIVE const char* jl_model() {
    gAnswer = jl::calculator::Model();
    return gAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE void jl_reset() {
    gBrowser.ForgetAfterKey();
    jl::calculator::Reset();
}

EMSCRIPTEN_KEEPALIVE void jl_paste(const char* utf8) {
    gBrowser.ForgetAfterKey();
    jl::calculator::Paste(jl::Utf8ToLatin1(utf8));
}

// What the last call left, as JSON: {"fields":[4],"memory","warning",
// "reading","flash":key or -1,"yellow","pauses":[{"fields","ms"}],
// "tapeFrom": the first tape row that changed or -1}.
EMSCRIPTEN_KEEPALIVE const char* jl_state() {
    const jl::calculator::Display shown = jl::calculator::Shown();
    gAnswer = "{\"fields\":";
    AppendFields(gAnswer, shown.fields);
    gAnswer += ",\"memory\":";
    gAnswer += shown.memoryIndicator ? "true" : "false";
    gAnswer += ",\"warning\":";
    gAnswer += shown.warningIndicator ? "true" : "false";
    gAnswer += ",\"reading\":";
    AppendJsonString(gAnswer, jl::Latin1ToUtf8(shown.reading));
    gAnswer += ",\"flash\":" + std::to_string(gBrowser.flashKey);
    gAnswer += ",\"yellow\":";
    gAnswer += gBrowser.flashYellow ? "true" : "false";
    gAnswer += ",\"pauses\":[";
    for (size_t i = 0; i < gBrowser.pauses.size(); ++i) {
        if (i) gAnswer += ',';
        gAnswer += "{\"fields\":";
        AppendFields(gAnswer, gBrowser.pauses[i].fields);
        gAnswer += ",\"ms\":" + std::to_string(gBrowser.pauses[i].milliseconds) + "}";
    }
    gAnswer += "],\"tapeFrom\":" + std::to_string(gBrowser.tapeChangedFrom) + "}";
    return gAnswer.c_str();
}

// The text Copy puts on the clipboard, as the calculator window composes it:
// the main digits as shown (in capitals when the page shows them in its
// Arial-style face), Latin-1 text as UTF-8.
EMSCRIPTEN_KEEPALIVE const char* jl_copy_text(int capitals) {
    const jl::calculator::Display display = jl::calculator::Shown();
    jl::calculator::ShownValue shown;
    shown.main = display.fields[1];
    if (capitals) {
        for (char& c : shown.main) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    shown.leftWord = display.fields[0];
    shown.fraction = display.fields[2];
    shown.exponentEntry = display.exponentEntry;
    shown.separator = gBrowser.separator;
    gAnswer = jl::Latin1ToUtf8(jl::calculator::CopyText(shown));
    return gAnswer.c_str();
}

// The tape's rows from `from` on, as JSON: [[value, unit, label, prefix,
// right-aligned flags as a string of four 0/1], ...].
EMSCRIPTEN_KEEPALIVE const char* jl_tape_rows(int from) {
    gAnswer = "[";
    const size_t count = jl::calculator::TapeRowCount();
    for (size_t row = from > 0 ? static_cast<size_t>(from) : 0; row < count; ++row) {
        if (gAnswer.size() > 1) gAnswer += ',';
        gAnswer += '[';
        std::string align;
        for (int column = 0; column < 4; ++column) {
            AppendJsonString(gAnswer, jl::Latin1ToUtf8(jl::calculator::TapeCell(row, column)));
            gAnswer += ',';
            align += jl::calculator::TapeCellRightAligned(row, column) ? '1' : '0';
        }
        AppendJsonString(gAnswer, align);
        gAnswer += ']';
    }
    gAnswer += ']';
    return gAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE void jl_clear_tape() {
    gBrowser.ForgetAfterKey();
    jl::calculator::ClearTape();
}

// The tape file's bytes (Latin-1, as the desktop writes them); their count
// is jl_answer_size().
EMSCRIPTEN_KEEPALIVE const char* jl_tape_file() {
    gAnswer = jl::calculator::TapeFileText(jl::calculator::kCompanyPlaceholder);
    return gAnswer.data();
}

EMSCRIPTEN_KEEPALIVE int jl_answer_size() { return static_cast<int>(gAnswer.size()); }

// A tape file's bytes into the tape, whole or not at all: "" when loaded,
// else why not (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* jl_load_tape(const char* bytes, int size) {
    gBrowser.ForgetAfterKey();
    const jl::calculator::TapeLoad load =
        jl::calculator::LoadTape(std::string(bytes, size > 0 ? static_cast<size_t>(size) : 0));
    gAnswer = load.loaded ? std::string() : jl::Latin1ToUtf8(load.error);
    if (load.loaded && gAnswer.empty()) gBrowser.tapeChangedFrom = 0;
    return gAnswer.c_str();
}

}  // extern "C"
