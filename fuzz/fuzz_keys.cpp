// Key sequences: every byte becomes a key index 0 to 45 or a model switch,
// pressed through the window's entry point.
#include <cstddef>
#include <cstdint>

#include "engine/power.h"
#include "fuzz_checks.h"

namespace {

// Bytes 0..45 are keys, 46 and 47 the two model commands; the rest wrap.
constexpr int kChoices = 48;

jl::MemoryPlatform platform;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform = jl::MemoryPlatform{};
    jl::FreshEngineState(platform);
    jl::EngineStart("fuzz_231_big");
    jl::ChooseModel("K217");
    for (size_t i = 0; i < size; ++i) {
        const int choice = data[i] % kChoices;
        if (choice == 46) {
            jl::ChooseModel("K217");
        } else if (choice == 47) {
            jl::ChooseModel("K394");
        } else {
            jl::CalcKeyPressFromPad(static_cast<jl::KeyIndex>(choice));
        }
        jl::fuzz::CheckDisplay();
    }
    jl::fuzz::CheckAnswersOnClear();
    return 0;
}
