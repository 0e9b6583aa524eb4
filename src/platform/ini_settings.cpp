#include "platform/ini_settings.h"

#include <QStringList>
#include <QVariant>

namespace jl {

IniSettings::IniSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

IniSettings::IniSettings(QSettings::Format format, QSettings::Scope scope, const QString& organization,
                         const QString& application)
    : settings_(format, scope, organization, application) {}

std::unique_ptr<IniSettings> IniSettings::ForUser(const std::string& application) {
    return std::unique_ptr<IniSettings>(new IniSettings(QSettings::IniFormat, QSettings::UserScope,
                                                        QStringLiteral("JoistlinePro"),
                                                        QString::fromLatin1(application.c_str())));
}

QString IniSettings::Address(const std::string& section, const std::string& key) const {
    // One spelling per section: "settings" and "Settings" are the same.
    QString group = QString::fromLatin1(section.c_str()).toLower();
    if (!group.isEmpty()) group[0] = group[0].toUpper();
    return group + QLatin1Char('/') + QString::fromLatin1(key.c_str());
}

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) {
    const QVariant value = settings_.value(Address(section, key));
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with unquoted commas reads as a list: take it whole.
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", ")).toLatin1().toStdString();
    }
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString().toLatin1().toStdString();
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
    settings_.setValue(Address(section, key), QString::fromLatin1(value.c_str()));
}

bool IniSettings::Sync() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

}  // namespace jl
