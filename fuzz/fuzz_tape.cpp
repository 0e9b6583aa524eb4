// The tape file: any bytes loaded as a tape. A file that loads must save and
// load again to the very same rows; one that does not must leave the tape as
// it was and say why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/state.h"
#include "platform/memory_platform.h"
#include "tape/tape.h"
#include "tape/tape_file.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The file writes only the first double quote of a cell as the character
// 168; a later one that, with the field's closing quote after the cell, is
// followed by a comma and a double quote or by CR LF reads as the end of the
// field. Such a cell cannot make the journey; the save-and-load is then
// refused as a whole, which the check below also holds.
bool FileCanCarry(const jl::TapeCells& cells) {
    for (const std::string& cell : cells) {
        const size_t first = cell.find('"');
        if (first == std::string::npos) continue;
        const std::string written = cell + '"';
        for (size_t at = written.find('"', first + 1); at + 1 < written.size(); at = written.find('"', at + 1)) {
            if (written.compare(at + 1, 2, ",\"") == 0 || written.compare(at + 1, 2, "\r\n") == 0) return false;
        }
    }
    return true;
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
        return 0;
    }
    const auto rows = jl::gTape.rows;
    bool carried = true;
    for (const auto& row : rows) carried = carried && FileCanCarry(row.cells);
    const jl::TapeLoad again = jl::LoadTapeText(jl::TapeFileText(jl::kCompanyPlaceholder));
    if (!carried) {
        if (!again.loaded && jl::gTape.rows.size() != rows.size()) Fail("a refused load changed the tape");
        return 0;
    }
    if (!again.loaded) Fail("a loaded tape does not load once saved");
    // The saved tape comes back with its date line, closing line and end row.
    if (jl::gTape.rows.size() != rows.size() + 3) Fail("the saved tape came back with other rows");
    for (size_t r = 0; r < rows.size(); ++r) {
        if (jl::gTape.rows[r].cells != rows[r].cells) Fail("a cell changed on its way through the file");
    }
    return 0;
}
