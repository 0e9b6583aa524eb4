// What must hold after any input: the calculator on and answering, every
// display field of its width, and no failure or non-finite value shown.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/panel.h"
#include "engine/dispatch.h"
#include "machine/state.h"
#include "platform/memory_platform.h"
#include "machine/platform.h"

namespace jl::fuzz {

[[noreturn]] inline void Fail(const char* what, const std::string& field) {
    std::fprintf(stderr, "fuzz check failed: %s: '%s'\n", what, field.c_str());
    std::abort();
}

inline bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The display as the window would mirror it after a finished key.
inline void CheckDisplay() {
    const std::string& left = DisplayField(kLeftField);
    const std::string& main = DisplayField(kMainField);
    const std::string& fraction = DisplayField(kFractionField);
    const std::string& annunciators = DisplayField(kAnnunciatorField);
    if (!gKey.gbPowerOn) {
        if (!left.empty() || !main.empty() || !fraction.empty() || !annunciators.empty()) Fail("shown while off", main);
        return;
    }
    if (left.size() != 4) Fail("left field width", left);
    if (fraction.size() != 6) Fail("fraction field width", fraction);
    // A blank memory slot leads the line unless the memory indicator shows.
    if (annunciators.size() != (gPanel.memoryIndicator ? 35u : 36u)) Fail("annunciator line width", annunciators);
    // Seven digits and a separator after each at most ("8.8.8.8.8.8.8.").
    if (main.empty() || main.size() > 14) Fail("main field width", main);
    const std::string& reading = gPanel.gsDisplayReading;
    for (const std::string* field : {&left, &main, &fraction, &annunciators, &reading}) {
        if (Contains(*field, "RunTime") || Contains(*field, "inf") || Contains(*field, "nan") ||
            Contains(*field, "INF") || Contains(*field, "NAN")) {
            Fail("failure or non-finite value shown", *field);
        }
    }
}

// The display right after On/C On/C.
inline void CheckCleared(char separator) {
    if (!gKey.gbPowerOn) Fail("On/C does not switch on", DisplayField(kMainField));
    CheckDisplay();
    const std::string cleared = std::string("      0") + separator;
    if (DisplayField(kMainField) != cleared) Fail("On/C On/C does not clear", DisplayField(kMainField));
}

// On/C still switches the calculator on and clears it.
inline void CheckAnswersOnClear() {
    CalcKeyPressFromPad(kOnClear);
    CalcKeyPressFromPad(kOnClear);
    CheckCleared(gPlatform->DecimalSeparator());
}

}  // namespace jl::fuzz
