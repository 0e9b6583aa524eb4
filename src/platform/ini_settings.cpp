#include "platform/ini_settings.h"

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

}  // namespace jl
