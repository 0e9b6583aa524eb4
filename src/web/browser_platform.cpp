#include "web/browser_platform.h"

#include <emscripten.h>

#include <cstdlib>

#include "machine/latin1_text.h"

namespace jl {

namespace {

// The page's hooks, set on the module before it starts: Module.jlStore with
// read(name) (a string or null) and write(name, value), and Module.jlClock
// with date() and time() in the user's short formats. Strings cross as UTF-8.
// clang-format off
EM_JS(char*, jl_js_read_setting, (const char* name), {
    const value = Module.jlStore.read(UTF8ToString(name));
    if (value === null || value === undefined) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});
EM_JS(void, jl_js_write_setting, (const char* name, const char* value), {
    Module.jlStore.write(UTF8ToString(name), UTF8ToString(value));
});
EM_JS(char*, jl_js_clock, (int part), {
    const value = part === 0 ? Module.jlClock.date() : Module.jlClock.time();
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});
// clang-format on

// The name a setting is kept under in the page's storage: the program's
// name, the section and the key as the settings file has them.
std::string StoreName(const std::string& app, const std::string& section, const std::string& key) {
    return app + "/" + section + "/" + key;
}

std::string TakeText(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

std::optional<std::string> BrowserPlatform::ReadSetting(const std::string& app, const std::string& section,
                                                        const std::string& key) {
    char* text = jl_js_read_setting(StoreName(app, section, Latin1ToUtf8(key)).c_str());
    if (!text) return std::nullopt;
    return Utf8ToLatin1(TakeText(text));
}

void BrowserPlatform::WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& value) {
    jl_js_write_setting(StoreName(app, section, Latin1ToUtf8(key)).c_str(), Latin1ToUtf8(value).c_str());
}

void BrowserPlatform::ShowField(int index, const std::string& text) {
    if (index >= 0 && index < 4) fields[static_cast<size_t>(index)] = text;
}

void BrowserPlatform::Wait(int milliseconds) {
    pauses.push_back({fields, milliseconds});
}

std::string BrowserPlatform::CurrentDateText() { return Utf8ToLatin1(TakeText(jl_js_clock(0))); }
std::string BrowserPlatform::CurrentTimeText() { return Utf8ToLatin1(TakeText(jl_js_clock(1))); }

}  // namespace jl
