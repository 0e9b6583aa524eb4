// The key player's words for keys: digits, key names and #N.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine/keys.h"

namespace jl {

// The keys a token presses in turn, or nothing for an unknown token.
std::optional<std::vector<KeyIndex>> KeysForToken(const std::string& token);

// Latin-1 display text as UTF-8.
std::string Latin1ToUtf8(const std::string& text);
// UTF-8 text as Latin-1; characters outside Latin-1 become '?'. Malformed
// bytes are taken as they are.
std::string Utf8ToLatin1(const std::string& text);

}  // namespace jl
