/*
 * Sets the panel record's left word and annunciators, and reads back the fields last shown.
 */
#include "machine/panel_fields.h"

#include "machine/state.h"

namespace jl {

void SetLeftWord(const std::string& word) {
    gPanel.gsLeftWord = word;
    gKey.gbResultFlag = true;
}

void ClearAnnunciators() {
    gPanel.gabAnnunciator.fill(false);
    gPanel.warningIndicator = false;
    gPanel.gsLeftWord = "    ";
}

// The index is used unchecked, so it must be 0 to 3.
const std::string& DisplayField(int index) { return gPanel.fields[static_cast<size_t>(index)]; }

}  // namespace jl
