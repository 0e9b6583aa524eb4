#include "platform/file_io.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <filesystem>

namespace jl {

namespace {

// Files larger than this are not tape files; reading them would only
// exhaust the memory.
constexpr qint64 kLargestFile = 512LL * 1024 * 1024;

// Only regular files are read or replaced: a pipe would be waited on, a
// device read without end or replaced by a file.
// A missing file is left to the caller's own failure.
bool IsOtherThanAFile(const std::string& path) {
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular;
}

QString PathOf(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string Latin1(QString text) {
    // Some locales put narrow or thin spaces into their time formats.
    for (QChar& c : text) {
        if (c.unicode() > 0xFF && c.isSpace()) c = QLatin1Char(' ');
    }
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    if (IsOtherThanAFile(path)) {
        error = "it is not a file";
        return false;
    }
    QFile file(PathOf(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    if (file.size() > kLargestFile) {
        error = "the file is too large for a tape";
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return false;
    }
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    if (IsOtherThanAFile(path)) {
        error = "it is not a file";
        return false;
    }
    QSaveFile file(PathOf(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    // A short write can hide in the write buffer (a file size limit lets
    // part of it through): the bytes count only once they are on disk.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush() || file.size() != size) {
        error = file.error() != QFileDevice::NoError ? file.errorString().toStdString() : "not every byte was written";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

std::string ShortDateNow() { return Latin1(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }

std::string ShortTimeNow() { return Latin1(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat)); }

}  // namespace jl
