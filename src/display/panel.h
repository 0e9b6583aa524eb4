// The four-field display panel: composition after every key, message words,
// annunciators and the panel reading that the tape and Copy take.
#pragma once

#include <string>

#include "machine/panel_fields.h"

namespace jl {

void RefreshDisplay();
std::string ComposeMainField();
// The main field's text of a message: the error, the message word, the model
// or the run-time failure. Changes nothing.
std::string ComposeMessage(int code);

}  // namespace jl
