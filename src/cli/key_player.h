// The command-line key player: options, start-up, key presses and the
// printed display lines.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace jl {

// Runs the key player with the arguments after the program name; keys come
// from `in` when no key arguments are given. Returns the exit status.
int RunKeyPlayer(const std::string& programName, const std::vector<std::string>& args, std::istream& in,
                 std::ostream& out, std::ostream& err);

}  // namespace jl
