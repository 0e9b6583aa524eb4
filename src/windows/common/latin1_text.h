// The windows' one conversion between the core's single-byte Latin-1 text
// and Qt's strings.
#pragma once

#include <QString>

#include <string>

namespace jl {

QString FromLatin1(const std::string& text);
// Characters beyond Latin-1 become "?".
std::string ToLatin1(const QString& text);
// The text without the blanks at either end; line breaks and tabs stay.
QString TrimBlanks(const QString& text);

}  // namespace jl
