// The platform seam for the desktop program: settings in the per-user INI
// file, the display and the key flash on the calculator window, waits as a
// local event loop, the decimal separator of the system locale.
#pragma once

#include <QEventLoop>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ini_settings.h"
#include "platform/platform.h"



namespace jl {

// What the calculator window shows for the engine.
class CalculatorView {
public:
    virtual ~CalculatorView() = default;
    virtual void MirrorDisplay(int field, const std::string& text) = 0;
    virtual void ShowMemoryIndicator(bool shown) = 0;
    virtual void ShowWarningIndicator(bool shown) = 0;
    virtual void FlashKey(int key, bool yellow) = 0;
};

class QtPlatform : public Platform {
public:
    explicit QtPlatform(std::unique_ptr<IniSettings> settings);
    ~QtPlatform() override;

    // The window that mirrors the display; nothing is shown while none is set.
    void SetView(CalculatorView* view) { view_ = view; }
    // Where tape rows go; until a tape is attached they are kept here.
    void SetTapeSink(std::function<void(const TapeCells&)> sink) { tapeSink_ = std::move(sink); }
    const std::vector<TapeCells>& KeptTapeRows() const { return keptRows_; }

    // Ends a wait in progress: called when input for the engine arrives or the
    // program is closing.
    void EndWait();
    bool Waiting() const { return wait_ != nullptr; }
    // Writes pending settings; false when the file could not be written.
    bool SyncSettings();

    std::optional<std::string> ReadSetting(const std::string& app, const std::string& section,
                                           const std::string& key) override;
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override;
    void ShowField(int index, const std::string& text) override;
    void ShowMemoryIndicator(bool shown) override;
    void ShowWarningIndicator(bool shown) override;
    void FlashKey(int key, bool yellow) override;
    // A local event loop that ends after the time, or at once when the engine
    // holds input or the program is closing.
    void Wait(int milliseconds) override;
    void AppendTapeRow(const TapeCells& cells) override;
    char DecimalSeparator() const override { return separator_; }

private:
    std::unique_ptr<IniSettings> settings_;
    CalculatorView* view_ = nullptr;
    std::function<void(const TapeCells&)> tapeSink_;
    std::vector<TapeCells> keptRows_;
    QPointer<QEventLoop> wait_;
    char separator_;
};

}  // namespace jl
