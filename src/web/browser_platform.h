// The browser's side of the seam. The page owns the storage, the clock and
// the locale; this platform asks it through the module's hooks (see
// web/calculator.js) and keeps what the page reads back after a key: the
// display fields, the indicators, the key to flash, the message held by a
// pause and the first tape row that changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "machine/platform.h"

namespace jl {

class BrowserPlatform : public Platform {
public:
    std::optional<std::string> ReadSetting(const std::string& app, const std::string& section,
                                           const std::string& key) override;
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override;
    void ShowField(int index, const std::string& text) override;
    void ShowMemoryIndicator(bool shown) override { memoryShown = shown; }
    void ShowWarningIndicator(bool shown) override { warningShown = shown; }
    void FlashKey(int key, bool yellow) override {
        flashKey = key;
        flashYellow = yellow;
    }
    // The browser cannot block a key's cycle without giving up the C++
    // exceptions the core raises (the build's Asyncify and WebAssembly
    // exceptions do not combine), so the wait returns at once: the display
    // as it stands (the message) is kept as the pause's picture, and the
    // page shows it for the given time before the display the key ends with,
    // or until the next key.
    void Wait(int milliseconds) override;
    void TapeRowAdded(long row) override { TapeChangedFrom(row); }
    void TapeCellChanged(long row, int) override { TapeChangedFrom(row); }
    void TapeCleared() override { TapeChangedFrom(0); }
    std::string CurrentDateText() override;
    std::string CurrentTimeText() override;
    char DecimalSeparator() const override { return separator; }

    // What the page reads after a key; ForgetAfterKey starts the next key's.
    std::array<std::string, 4> fields;
    bool memoryShown = false;
    bool warningShown = false;
    int flashKey = -1;
    bool flashYellow = false;
    struct Pause {
        std::array<std::string, 4> fields;
        int milliseconds = 0;
    };
    std::vector<Pause> pauses;   // in the order the key paused
    long tapeChangedFrom = -1;   // -1: the tape has not changed
    char separator = '.';

    void ForgetAfterKey() {
        flashKey = -1;
        pauses.clear();
        tapeChangedFrom = -1;
    }

private:
    void TapeChangedFrom(long row) {
        if (tapeChangedFrom < 0 || row < tapeChangedFrom) tapeChangedFrom = row;
    }
};

}  // namespace jl
