// The tape file: any bytes loaded as a tape. A file that loads must save and
// load again to the very same rows; one that does not must leave the tape as
// it was and say why. Whatever the tape then holds is saved with a company
// text made of the same bytes, and must load back with every cell and the
// company text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "machine/state.h"
#include "platform/memory_platform.h"
#include "tape/tape.h"
#include "tape/tape_file.h"
#include "tape/tape_text.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The company text as it comes back from the file: the character 168 that
// marks a double quote reads as one, and a zero byte is written as a blank.
// No company line is written for the placeholder.
std::optional<std::string> CompanyReadBack(const std::string& company) {
    if (jl::tape_text::TrimBlanks(company) == jl::kCompanyPlaceholder) return std::nullopt;
    std::string text = company;
    for (char& c : text) {
        if (c == '\xA8') c = '"';
        if (c == '\0') c = ' ';
    }
    return text;
}

// Saves the tape with the company text and loads it back: every cell and the
// company come back, with the date line, the closing line and the end row.
void CheckSaveAndLoad(const std::string& company) {
    const auto rows = jl::gTape.rows;
    const jl::TapeLoad again = jl::LoadTapeText(jl::TapeFileText(company));
    if (!again.loaded) Fail("a saved tape does not load");
    if (again.company != CompanyReadBack(company)) Fail("the company text changed on its way through the file");
    const size_t companyRow = again.company ? 1 : 0;
    if (jl::gTape.rows.size() != rows.size() + companyRow + 3) Fail("the saved tape came back with other rows");
    for (size_t r = 0; r < rows.size(); ++r) {
        if (jl::gTape.rows[r].cells != rows[r].cells) Fail("a cell changed on its way through the file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static jl::MemoryPlatform platform;
    jl::FreshEngineState(platform);
    jl::GrowTape();
    jl::SetTapeCell(1, 0, "kept");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const jl::TapeLoad load = jl::LoadTapeText(bytes);
    if (!load.loaded) {
        if (load.error.empty()) Fail("a file that does not load gives no reason");
        if (jl::TapeRows() != 1 || jl::TapeCell(1, 0) != "kept") Fail("a file that does not load changed the tape");
    } else {
        CheckSaveAndLoad(jl::kCompanyPlaceholder);
    }
    // The same bytes, at most a few hundred of them, typed or pasted into the
    // company box.
    CheckSaveAndLoad(bytes.substr(bytes.size() > 300 ? bytes.size() - 300 : 0));
    return 0;
}
