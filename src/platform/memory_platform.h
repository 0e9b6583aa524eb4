// A platform that keeps everything in memory: the settings store in a map
// and the display fields as strings; it counts the tape's notifications and
// gives a fixed date and time. Used by the key player and the tests; waits
// return at once.
#pragma once

#include <array>
#include <map>
#include <string>

#include "machine/platform.h"

namespace jl {

class MemoryPlatform : public Platform {
public:
    std::optional<std::string> ReadSetting(const std::string& app, const std::string& section,
                                           const std::string& key) override;
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override;
    void ShowField(int index, const std::string& text) override;
    void ShowMemoryIndicator(bool shown) override { memoryShown = shown; }
    void ShowWarningIndicator(bool shown) override { warningShown = shown; }
    void FlashKey(int key, bool yellow) override {
        lastFlashKey = key;
        lastFlashYellow = yellow;
    }
    void Wait(int milliseconds) override { waitedMs += milliseconds; }
    void TapeRowAdded(long) override { ++tapeRowsAdded; }
    void TapeCellChanged(long, int) override { ++tapeCellsChanged; }
    void TapeCleared() override { ++tapeClears; }
    std::string CurrentDateText() override { return dateText; }
    std::string CurrentTimeText() override { return timeText; }
    char DecimalSeparator() const override { return separator; }

    // The store, keyed by "application/section/key" with the section folded to
    // lower case (sections compare without regard to case).
    std::map<std::string, std::string> settings;
    std::array<std::string, 4> fields;
    bool memoryShown = false;
    bool warningShown = false;
    long waitedMs = 0;
    int lastFlashKey = -1;
    bool lastFlashYellow = false;
    long tapeRowsAdded = 0;
    long tapeCellsChanged = 0;
    long tapeClears = 0;
    std::string dateText = "12/13/2026";
    std::string timeText = "9:41:07 AM";
    char separator = '.';
};

}  // namespace jl
