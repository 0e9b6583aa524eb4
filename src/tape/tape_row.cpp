#include "tape/tape_row.h"

#include <vector>

#include "engine/state.h"
#include "platform/platform.h"

namespace jl {

namespace {

struct PendingRow {
    int kind;
    std::string unit;
    std::string label;
    std::string prefix;
};

std::vector<PendingRow> gPendingRows;

}  // namespace

void TapeRow(int kind, const std::string& value, const std::string& unit, const std::string& label,
             const std::string& prefix) {
    (void)kind;   // steers the normalisation of the cells
    if (gKey.gbPasting || !gPlatform) return;
    gPlatform->AppendTapeRow(TapeCells{value, unit, label, prefix});
}

void TapeRowAfterKey(int kind, const std::string& unit, const std::string& label, const std::string& prefix) {
    gPendingRows.push_back({kind, unit, label, prefix});
}

void WriteRowsAfterKey() {
    for (const auto& row : gPendingRows) TapeRow(row.kind, gPanel.gsDisplayReading, row.unit, row.label, row.prefix);
    gPendingRows.clear();
}

void DropRowsAfterKey() { gPendingRows.clear(); }

}  // namespace jl
