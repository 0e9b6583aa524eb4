// The calculator core's only way out. Everything the engine needs from its
// surroundings (a settings store, somewhere to show the display, a way to wait
// without freezing the user interface, the tape grid and the user's decimal
// separator) passes through this interface. The window, the command-line key
// player and the tests each provide one.
#pragma once

#include <optional>
#include <string>

namespace jl {

// The one section of the settings store that every setting is kept under.
inline constexpr char kSettingsSection[] = "Settings";

class Platform {
public:
    virtual ~Platform() = default;

    // Settings store. Called by the engine whenever a setting or stored value
    // changes (write) and at start-up or model change (read). Addressing is
    // application, section and key; keys compare as the store compares them.
    // Read returns nothing when the key is missing or cannot be read; the
    // engine then uses the key's default. Write may fail silently: the value
    // stays in effect for the run.
    virtual std::optional<std::string> ReadSetting(const std::string& app, const std::string& section,
                                                   const std::string& key) = 0;
    virtual void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& value) = 0;

    // Display outputs. Called by the display refresh after every key, once
    // per field whose text changed (index 0 left, 1 main, 2 fraction,
    // 3 annunciator line), with single-byte Latin-1 text. The indicators are
    // called whenever the refresh decides their state.
    virtual void ShowField(int index, const std::string& text) = 0;
    virtual void ShowMemoryIndicator(bool shown) = 0;
    virtual void ShowWarningIndicator(bool shown) = 0;

    // Key flash: after a key from the pictured keypad or a hot key has run
    // its whole cycle, its outline shows for about 500 ms, yellow for Conv and
    // the key after it, else white. Keys arriving meanwhile run at once.
    virtual void FlashKey(int key, bool yellow) = 0;

    // The machine timer's wait: returns after the given milliseconds while the
    // user interface keeps processing input. A key or paste that reaches the
    // engine meanwhile is held by it (calculator::InputWaiting() turns true)
    // and the wait must then return early; the held input runs once the
    // waiting key has finished. Called only by the engine's message pause. A
    // key player or a test may return at once.
    virtual void Wait(int milliseconds) = 0;

    // Tape grid. The tape's rows live in the core's records; these tell a
    // grid that mirrors them what changed, right after the change: a blank row
    // added at the end (its index, giTapeRows), the text of one cell changed
    // (read it with calculator::TapeCell), every row gone but a blank row 0.
    // Never called while a paste replays keys. Must not call back into the
    // engine.
    virtual void TapeRowAdded(long row) = 0;
    virtual void TapeCellChanged(long row, int column) = 0;
    virtual void TapeCleared() = 0;

    // The current date and time in the user's short date and time formats,
    // Latin-1; written into a saved tape file.
    virtual std::string CurrentDateText() = 0;
    virtual std::string CurrentTimeText() = 0;

    // The user's decimal separator (one character). Read by the display and
    // the entry echo on every refresh; must be cheap.
    virtual char DecimalSeparator() const = 0;
};

}  // namespace jl
