// Key captions as the hand-held prints them.
#pragma once

#include <QString>

#include <string>

namespace jl {

// A key-table caption without its accelerator mark and bracketed hot-key
// hint, with the printed signs of the operator keys: "Rise (&G)" prints
// "Rise", "&*" prints a times sign. The backspace caption "<== (&K)" prints
// as an empty text: its arrow is drawn.
QString PrintedCaption(const std::string& tableCaption);

// A second-function label as printed above its key: the square prints
// with a raised 2.
QString PrintedSecondCaption(const std::string& tableCaption);

// Whether a table caption is the backspace key's, whose face shows an arrow.
bool IsBackspaceCaption(const std::string& tableCaption);

}  // namespace jl
