// The platform seam for the desktop program: settings in the per-user INI
// file, the display and the key flash on the calculator window, waits as a
// local event loop, the decimal separator of the system locale.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ini_settings.h"
#include "machine/platform.h"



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

// What a tape window's grid does with the tape's changes; it reads the rows
// from the tape itself (tape/tape.h).
class TapeView {
public:
    virtual ~TapeView() = default;
    virtual void RowAdded(long row) = 0;
    virtual void CellChanged(long row, int column) = 0;
    virtual void Cleared() = 0;
};

class QtPlatform : public Platform {
public:
    explicit QtPlatform(std::unique_ptr<IniSettings> settings);
    ~QtPlatform() override;

    // The window that mirrors the display; nothing is shown while none is set.
    void SetView(CalculatorView* view) { view_ = view; }
    // The grid that mirrors the tape; the tape keeps its rows while none is set.
    void SetTapeView(TapeView* view) { tapeView_ = view; }
    TapeView* CurrentTapeView() const { return tapeView_; }

    // Ends a wait in progress: called when input for the engine arrives or the
    // program is closing.
    void EndWait();
    bool Waiting() const { return wait_ != nullptr; }
    // Writes pending settings; false when the file could not be written.
    bool SyncSettings();
    // Told the first time in a run that the settings file cannot be written:
    // its name and why. The values stay in effect for the run. Settings are
    // written out as soon as the program is idle after they change.
    void SetSaveFailureReport(std::function<void(const QString& file, const QString& reason)> report) {
        saveFailureReport_ = std::move(report);
    }

    // What the user is to be told at start-up about the settings file (one
    // set aside as too large to read); empty when nothing.
    QString SettingsNote() const { return settings_ ? settings_->SetAsideNote() : QString(); }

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
    void TapeRowAdded(long row) override;
    void TapeCellChanged(long row, int column) override;
    void TapeCleared() override;
    std::string CurrentDateText() override;
    std::string CurrentTimeText() override;
    char DecimalSeparator() const override { return separator_; }

private:
    // Writes the settings out once the program is idle after a change.
    void WriteOut();

    std::unique_ptr<IniSettings> settings_;
    CalculatorView* view_ = nullptr;
    TapeView* tapeView_ = nullptr;
    QPointer<QEventLoop> wait_;
    char separator_;
    QTimer writeOut_;   // the settings are written once the program is idle
    std::function<void(const QString&, const QString&)> saveFailureReport_;
    bool saveFailureReported_ = false;
};

}  // namespace jl
