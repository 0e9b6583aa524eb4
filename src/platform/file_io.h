// Files and the user's date and time formats through QtCore, for the
// platforms outside the core (the key player and the window).
#pragma once

#include <string>

namespace jl {

// Reads a whole regular file; false, with a reason, when it cannot be read
// (a folder, a pipe or a device is not read).
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
// Replaces the file with `bytes` in one step: the text is written beside it
// and renamed over it only when every byte was written, so a failure leaves
// the old file as it was. False, with a reason, on any failure; a folder, a
// pipe or a device is never replaced.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

// Now in the user's short date and time formats, as Latin-1 text.
std::string ShortDateNow();
std::string ShortTimeNow();

}  // namespace jl
