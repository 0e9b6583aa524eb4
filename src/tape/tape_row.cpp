#include "tape/tape_row.h"

#include "engine/state.h"
#include "platform/platform.h"

namespace jl {

void TapeRow(int kind, const std::string& value, const std::string& unit, const std::string& label,
             const std::string& prefix) {
    (void)kind;   // steers the normalisation of the cells
    if (gKey.gbPasting || !gPlatform) return;
    gPlatform->AppendTapeRow(TapeCells{value, unit, label, prefix});
}

}  // namespace jl
