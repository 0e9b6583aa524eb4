#include "platform/ini_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include "platform/plain_ini_format.h"

namespace jl {

IniSettings::IniSettings(const QString& path) : settings_(path, PlainIniFormat()) {}

IniSettings::IniSettings(QSettings::Format format, QSettings::Scope scope, const QString& organization,
                         const QString& application)
    : settings_(format, scope, organization, application) {}

std::unique_ptr<IniSettings> IniSettings::ForUser(const std::string& application) {
    return std::unique_ptr<IniSettings>(new IniSettings(PlainIniFormat(), QSettings::UserScope,
                                                        QStringLiteral("JoistlinePro"),
                                                        QString::fromLatin1(application.c_str())));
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
