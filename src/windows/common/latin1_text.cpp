/*
 * Converts between the core's Latin-1 std::string and QString, and trims spaces.
 */
#include "windows/common/latin1_text.h"

#include <QByteArray>

namespace jl {

QString FromLatin1(const std::string& text) {
    // The length is passed, so embedded null bytes survive.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLatin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Only U+0020 is trimmed; for example, " a\t " becomes "a\t".
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' ')) ++first;
    while (end > first && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(first, end - first);
}

}  // namespace jl
