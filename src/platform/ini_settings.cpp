#include "platform/ini_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include "platform/plain_ini_format.h"

namespace jl {

namespace {

const QString kOrganization = QStringLiteral("JoistlinePro");

// Sets a file far beyond any settings file's size aside, renamed to the
// first free name of "<file>.too-large", "<file>.too-large-2", ...; says
// what was done in `note`. False when it is too large and still there.
bool SetAsideIfTooLarge(const QString& path, QString& note) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() <= kLargestSettingsFile) return true;
    const QString megabytes = QString::number(static_cast<double>(info.size()) / (1024 * 1024), 'f', 1);
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + QStringLiteral(".too-large") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (QFileInfo::exists(aside)) continue;
        if (!QFile::rename(path, aside)) break;
        note = QStringLiteral("The settings file %1 holds %2 MB, far more than any settings file; it has been set "
                              "aside as %3 and the program starts with its default settings.")
                   .arg(path, megabytes, aside);
        return true;
    }
    note = QStringLiteral("The settings file %1 holds %2 MB, far more than any settings file, and could not be set "
                          "aside; the program starts with its default settings and keeps no settings this time.")
               .arg(path, megabytes);
    return false;
}

// The file the store opens: the path, or none when a file too large to read
// could not be set aside.
QString OpenedPath(const QString& path, QString& note) { return SetAsideIfTooLarge(path, note) ? path : QString(); }

// Where the store of the user scope keeps an application's file.
QString UserFilePath(const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kOrganization +
           QLatin1Char('/') + application + QStringLiteral(".ini");
}

}  // namespace

IniSettings::IniSettings(const QString& path) : settings_(OpenedPath(path, note_), PlainIniFormat()) {}

IniSettings::IniSettings(QSettings::Format format, QSettings::Scope scope, const QString& organization,
                         const QString& application)
    : settings_(format, scope, organization, application) {}

std::unique_ptr<IniSettings> IniSettings::ForUser(const std::string& application) {
    const QString name = QString::fromLatin1(application.c_str());
    const QString path = UserFilePath(name);
    QString note;
    // A file too large to read that stays where it is: a store without a file.
    if (!SetAsideIfTooLarge(path, note)) {
        auto store = std::make_unique<IniSettings>(QString());
        store->note_ = note;
        return store;
    }
    auto store = std::unique_ptr<IniSettings>(new IniSettings(PlainIniFormat(), QSettings::UserScope, kOrganization, name));
    store->note_ = note;
    return store;
}

QString IniSettings::Address(const std::string& section, const std::string& key) const {
    // One spelling per section: "settings" and "Settings" are the same.
    return IniSectionName(QString::fromLatin1(section.c_str())) + QLatin1Char('/') +
           QString::fromLatin1(key.c_str());
}

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) {
    const QVariant value = settings_.value(Address(section, key));
    if (!value.isValid()) return std::nullopt;
    // Every value in the file is text; see the format.
    return value.toString().toLatin1().toStdString();
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
    settings_.setValue(Address(section, key), QString::fromLatin1(value.c_str()));
}

bool IniSettings::Sync() {
    settings_.sync();
    // Reading never fails (the format keeps what it can read), so only a
    // failed write is reported.
    return settings_.status() != QSettings::AccessError;
}

QString IniSettings::WriteFailureReason() const {
    const QFileInfo file(FileName());
    // The nearest part of the path that is there must be a folder that can
    // be written, unless the file itself is there.
    QString path = file.absolutePath();
    while (!QFileInfo::exists(path) && QFileInfo(path).absolutePath() != path) path = QFileInfo(path).absolutePath();
    const QFileInfo there(path);
    if (!there.isDir()) return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(path));
    if (file.exists()) {
        if (file.isDir()) return QStringLiteral("it is a folder");
        QFile probe(file.absoluteFilePath());
        if (!probe.open(QIODevice::ReadWrite | QIODevice::Append)) return probe.errorString();
    }
    if (!there.isWritable()) {
        return QStringLiteral("the folder %1 cannot be written").arg(QDir::toNativeSeparators(path));
    }
    return QStringLiteral("the file could not be written");
}

}  // namespace jl
