// The key player's words for keys: digits, key names and #N.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine/keys.h"
#include "machine/latin1_text.h"

namespace jl {

// The keys a token presses in turn, or nothing for an unknown token.
std::optional<std::vector<KeyIndex>> KeysForToken(const std::string& token);

}  // namespace jl
