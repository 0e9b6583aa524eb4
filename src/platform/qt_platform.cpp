/*
 * Connects the engine's Platform calls to Qt. Setting reads and writes go to the IniSettings
 * object. Each write arms a zero-interval single-shot timer, so the file is synced once control
 * returns to the event loop. A sync failure reaches the report callback only once per run.
 * Display, indicator and key-flash calls go to the CalculatorView, and tape changes go to the
 * TapeView, each only while one is set. Wait runs a nested event loop that a timer or EndWait
 * quits.
 */
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <utility>

#include "engine/calculator.h"
#include "platform/file_io.h"

namespace jl {

namespace {

// The system locale's decimal separator as one Latin-1 character; a
// separator outside Latin-1 reads as the point.
char LocaleSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // Anything but one Latin-1 character that is neither a digit nor blank falls back to the
    // point, so the separator can never be read as part of a number.
    if (point.size() != 1 || point[0].unicode() > 0xFF || point[0].isDigit() || point[0].isSpace()) return '.';
    return static_cast<char>(point[0].unicode());
}

}  // namespace

QtPlatform::QtPlatform(std::unique_ptr<IniSettings> settings)
    : settings_(std::move(settings)), separator_(LocaleSeparator()) {
    // With interval 0 the timeout fires on the next pass of the event loop, so a burst of
    // WriteSetting calls leads to one Sync.
    writeOut_.setSingleShot(true);
    writeOut_.setInterval(0);
    QObject::connect(&writeOut_, &QTimer::timeout, &writeOut_, [this] { WriteOut(); });
}

// Quits a nested wait still running, so Wait's loop does not outlive the platform.
QtPlatform::~QtPlatform() { EndWait(); }

std::optional<std::string> QtPlatform::ReadSetting(const std::string&, const std::string& section,
                                                   const std::string& key) {
    // The app argument is ignored; with no settings object every key reads as absent.
    return settings_ ? settings_->Read(section, key) : std::nullopt;
}

void QtPlatform::WriteSetting(const std::string&, const std::string& section, const std::string& key,
                              const std::string& value) {
    if (!settings_) return;
    settings_->Write(section, key, value);
    // No write-out is scheduled once a failure has been reported, none while one is already
    // pending, and none without a QCoreApplication, because the timer needs an event loop.
    if (!saveFailureReported_ && !writeOut_.isActive() && QCoreApplication::instance()) writeOut_.start();
}

bool QtPlatform::SyncSettings() {
    // Having no settings object counts as success.
    if (!settings_ || settings_->Sync()) return true;
    if (!saveFailureReported_ && saveFailureReport_) {
        saveFailureReported_ = true;
        saveFailureReport_(QDir::toNativeSeparators(settings_->FileName()), settings_->WriteFailureReason());
    }
    return false;
}

void QtPlatform::WriteOut() { SyncSettings(); }

void QtPlatform::ShowField(int index, const std::string& text) {
    if (view_) view_->MirrorDisplay(index, text);
}

void QtPlatform::ShowMemoryIndicator(bool shown) {
    if (view_) view_->ShowMemoryIndicator(shown);
}

void QtPlatform::ShowWarningIndicator(bool shown) {
    if (view_) view_->ShowWarningIndicator(shown);
}

void QtPlatform::FlashKey(int key, bool yellow) {
    if (view_) view_->FlashKey(key, yellow);
}

void QtPlatform::Wait(int milliseconds) {
    // Returns at once when a wait is already running (waits never nest), when the engine holds
    // input, or during shutdown; wait_ is a QPointer, so it clears itself if the loop is
    // destroyed.
    if (wait_ || calculator::InputWaiting() || QCoreApplication::closingDown()) return;
    QEventLoop loop;
    wait_ = &loop;
    // The timer is bound to the loop object, so EndWait quitting early leaves no stray quit
    // behind.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    wait_ = nullptr;
}

void QtPlatform::EndWait() {
    if (wait_) wait_->quit();
}

void QtPlatform::TapeRowAdded(long row) {
    if (tapeView_) tapeView_->RowAdded(row);
}

void QtPlatform::TapeCellChanged(long row, int column) {
    if (tapeView_) tapeView_->CellChanged(row, column);
}

void QtPlatform::TapeCleared() {
    if (tapeView_) tapeView_->Cleared();
}

std::string QtPlatform::CurrentDateText() { return ShortDateNow(); }

std::string QtPlatform::CurrentTimeText() { return ShortTimeNow(); }

}  // namespace jl
