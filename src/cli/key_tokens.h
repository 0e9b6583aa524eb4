// The key player's words for keys: digits, key names and #N.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine/keys.h"
#include "machine/latin1_text.h"

namespace jl {

// The keys a token presses in turn on the model `model` ("K217" or "K394"),
// or nothing for an unknown token or a key the model does not have. sin, cos
// and tan press the keys where the trig model has them (Length, Width and
// Height of the standard model), as the window does; #N presses key N.
std::optional<std::vector<KeyIndex>> KeysForToken(const std::string& token, const std::string& model);
// The token names a key that only the trig model has: sin, cos or tan.
bool IsTrigModelToken(const std::string& token);

}  // namespace jl
