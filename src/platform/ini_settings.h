// The per-user settings store as an INI file (QtCore only). Sections compare
// without regard to case; every value is plain text, never decoded as an
// object (our own INI format, plain_ini_format.h). Writing goes through
// QSettings, which locks the file and replaces it atomically, so a failed or
// interrupted write never leaves half a file behind.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace jl {

// A settings file far larger than any the program writes (a few kilobytes)
// is not read: reading it would hold up the start for a long time. It is set
// aside under a new name beside it, nothing deleted, and the store starts
// empty, so the program runs on its defaults.
inline constexpr qint64 kLargestSettingsFile = 1024 * 1024;

class IniSettings {
public:
    // The store in a file of the user's choosing.
    explicit IniSettings(const QString& path);
    // The per-user store of an application, where the platform keeps such files
    // (on Linux ~/.config/JoistlinePro/<application>.ini).
    static std::unique_ptr<IniSettings> ForUser(const std::string& application);

    // What the user is to be told when the file was set aside as too large
    // (or could not be set aside, and the store keeps nothing); else empty.
    const QString& SetAsideNote() const { return note_; }

    std::optional<std::string> Read(const std::string& section, const std::string& key);
    void Write(const std::string& section, const std::string& key, const std::string& value);
    // Writes pending changes; false when the file could not be written.
    bool Sync();
    QString FileName() const { return settings_.fileName(); }
    // Why the file cannot be written, in a few words ("Permission denied",
    // "/home/x is not a folder", ...), for a failed Sync.
    QString WriteFailureReason() const;

private:
    IniSettings(QSettings::Format format, QSettings::Scope scope, const QString& organization,
                const QString& application);
    QString Address(const std::string& section, const std::string& key) const;

    QString note_;           // set before the store opens its file
    QSettings settings_;
};

}  // namespace jl
