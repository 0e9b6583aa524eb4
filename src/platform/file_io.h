// Files and the user's date and time formats through QtCore, for the
// platforms outside the core (the key player and the window).
#pragma once

#include <cstddef>
#include <string>

namespace jl {

// Paths are the system's own bytes for the file's name, used as they are:
// never decoded and encoded again, so a name that is not UTF-8 names the
// same file. The reasons of a failure are the system's ("No space left on
// device").

// Reads a whole regular file of at most `largest` bytes; false, with a
// reason, when it cannot be read (a folder, a pipe or a device is not read).
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, size_t largest);
// Replaces the file with `bytes` in one step: the text is written beside it
// and renamed over it only when every byte is on disk, so a failure leaves
// the old file as it was. False, with a reason, on any failure; a folder, a
// pipe or a device is never replaced.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

// Now in the user's short date and time formats, as Latin-1 text.
std::string ShortDateNow();
std::string ShortTimeNow();

}  // namespace jl
