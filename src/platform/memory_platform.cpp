/*
 * Keeps settings in the public map and display text in the fields array, so a test can read back
 * what the core wrote.
 */
#include "platform/memory_platform.h"

#include <algorithm>
#include <cctype>

namespace jl {

namespace {
// Only the section is folded to lower case; the application and the key keep their case, so keys
// that differ in case stay separate entries.
std::string Address(const std::string& app, const std::string& section, const std::string& key) {
    std::string folded = section;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return app + "/" + folded + "/" + key;
}
}  // namespace

std::optional<std::string> MemoryPlatform::ReadSetting(const std::string& app, const std::string& section,
                                                       const std::string& key) {
    auto it = settings.find(Address(app, section, key));
    if (it == settings.end()) return std::nullopt;
    return it->second;
}

void MemoryPlatform::WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value) {
    settings[Address(app, section, key)] = value;
}

void MemoryPlatform::ShowField(int index, const std::string& text) {
    // An index outside the four fields is ignored.
    if (index >= 0 && index < 4) fields[static_cast<size_t>(index)] = text;
}

}  // namespace jl
