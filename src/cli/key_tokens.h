// The key player's words for keys: digits, key names and #N.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/keys.h"

namespace jl {

// The keys a token presses in turn, or nothing for an unknown token.
std::optional<std::vector<KeyIndex>> KeysForToken(const std::string& token);

// Latin-1 display text as UTF-8.
std::string Latin1ToUtf8(const std::string& text);

}  // namespace jl
