// The core's text is single-byte Latin-1; the one conversion to and from
// UTF-8 for whatever reads or writes it as UTF-8.
#pragma once

#include <optional>
#include <string>

namespace jl {

// Latin-1 text as UTF-8.
std::string Latin1ToUtf8(const std::string& text);
// UTF-8 text as Latin-1; characters outside Latin-1 become '?'. Malformed
// bytes are taken as they are.
std::string Utf8ToLatin1(const std::string& text);
// UTF-8 text as Latin-1; nothing when it is not UTF-8 or holds characters
// beyond Latin-1.
std::optional<std::string> Utf8AsLatin1(const std::string& text);

}  // namespace jl
