// The tape text file: Latin-1 text, CR LF lines, every field in double
// quotes. Line 1 is one empty field; then one line of four fields per row
// from row 0; the company line when a company was given; the date and time
// line; the closing "noprint" line. Every double quote of a cell or of the
// company text is written as the character 168, which reads back as a
// double quote.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace jl {

// The most a tape file may hold: rows (lines after the first), and bytes.
// A tape of that many rows is one that the program can always hold; larger
// files are refused before anything is loaded.
inline constexpr std::size_t kMostTapeRows = 2000000;
inline constexpr std::size_t kLargestTapeFile = 64u * 1024 * 1024;

// The company box's text when no company was given.
inline constexpr const char* kCompanyPlaceholder = "Company name or project name (optional)";

// The tape as its file's bytes. The company line is written when the
// company text, trimmed, is not the placeholder; the date and time come from
// the platform.
std::string TapeFileText(const std::string& company);

struct TapeLoad {
    bool loaded = false;
    std::string error;                  // why nothing was loaded
    std::optional<std::string> company; // the text of a company line
};

// Reads a tape file's bytes into the tape: the tape is cleared and every four
// fields make a row (the company line leaves a blank row, the date line a row
// of its own, the closing line a blank row, and a blank row follows at the
// end). A file that is not a tape file (no lines, a line without four fields,
// a double quote left open, binary bytes, UTF-16 text, more rows or bytes
// than a tape file may hold) loads nothing and leaves the tape as it was;
// the error says what is wrong and where. A file with a UTF-8 byte-order
// mark is read as UTF-8. Beyond the tape's own rows, a load needs little
// more memory than the file's bytes.
TapeLoad LoadTapeText(const std::string& bytes);

}  // namespace jl
