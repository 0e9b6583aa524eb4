// Pasted text: the first byte is the user's decimal separator, the rest the
// clipboard text; keys before it come from a short fixed prefix of the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/paste.h"
#include "engine/power.h"
#include "fuzz_checks.h"

namespace {

jl::MemoryPlatform platform;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    platform = jl::MemoryPlatform{};
    platform.separator = static_cast<char>(data[0]);
    jl::FreshEngineState(platform);
    jl::EngineStart("fuzz_231_big");
    jl::ChooseModel(data[0] & 1 ? "K394" : "K217");
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    jl::PasteValue(text);
    jl::fuzz::CheckDisplay();
    // The pasted value takes part in arithmetic like a keyed one.
    for (jl::KeyIndex key : {jl::kPlus, jl::kDigit2, jl::kEquals, jl::kFeetKey, jl::kMultiply, jl::kEquals}) {
        jl::CalcKeyPressFromPad(key);
        jl::fuzz::CheckDisplay();
    }
    jl::PasteValue(text);
    jl::fuzz::CheckDisplay();
    jl::fuzz::CheckAnswersOnClear();
    return 0;
}
