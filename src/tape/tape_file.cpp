#include "tape/tape_file.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/latin1_text.h"
#include "machine/platform.h"
#include "machine/state.h"
#include "tape/tape.h"
#include "tape/tape_text.h"

namespace jl {

using namespace tape_text;

namespace {

constexpr char kQuoteMark = '\xA8';   // a double quote of a cell

// Every double quote of a cell or of the company text is written as the
// character 168, so a field ends at the only double quote after its start
// and whatever Save writes loads back. A zero byte (pasted into the company
// box) would make the file binary: it is written as a blank.
void AppendField(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) out += c == '"' ? kQuoteMark : (c == '\0' ? ' ' : c);
    out += '"';
}

void AppendLine(std::string& out, const std::string& a, const std::string& b, const std::string& c,
                const std::string& d) {
    AppendField(out, a);
    out += ',';
    AppendField(out, b);
    out += ',';
    AppendField(out, c);
    out += ',';
    AppendField(out, d);
    out += "\r\n";
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Past one line end (CR LF, CR or LF).
size_t SkipLineEnd(const std::string& text, size_t i) {
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    return i;
}

// Whether the double quote at `at` closes a quoted field. As this program
// writes the file, a field ends before `","`, a CR LF or the end of the
// text, so a later double quote of a cell may stand before a comma or a
// typed line break. Read loosely (files written by hand), a double quote
// followed by a comma or any line end closes it.
bool ClosesField(const std::string& text, size_t at, bool asWritten) {
    const size_t next = at + 1;
    if (next == text.size()) return true;
    if (asWritten) {
        return text.compare(next, 2, ",\"") == 0 || text.compare(next, 2, "\r\n") == 0;
    }
    return text[next] == ',' || IsLineEnd(text[next]);
}

// Walks the text's lines of fields: field(text) for each field, then
// lineEnd(line) after the last field of each line (its first line number).
// A quoted field ends at the double quote that closes it (ClosesField), so a
// later double quote of a cell stays in it and a quoted field may span lines.
// An unquoted field runs to the next comma or line end, blanks around it
// dropped. Returns false, with the error, when a double quote is never
// closed or a callback says stop (returns false).
template <typename Field, typename LineEnd>
bool WalkFields(const std::string& text, bool asWritten, std::string& error, Field field, LineEnd lineEnd) {
    size_t i = 0;
    size_t line = 1;
    const size_t n = text.size();
    while (i < n) {
        if (IsLineEnd(text[i])) {
            i = SkipLineEnd(text, i);
            ++line;
            continue;
        }
        const size_t first = line;
        while (true) {
            while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
            std::string_view value;
            if (i < n && text[i] == '"') {
                const size_t start = ++i;
                size_t close = std::string::npos;
                for (size_t j = start; j < n; ++j) {
                    if (text[j] == '"' && ClosesField(text, j, asWritten)) {
                        close = j;
                        break;
                    }
                    if (text[j] == '\n' || (text[j] == '\r' && (j + 1 == n || text[j + 1] != '\n'))) ++line;
                }
                if (close == std::string::npos) {
                    error = "line " + std::to_string(first) + ": a double quote is never closed";
                    return false;
                }
                value = std::string_view(text).substr(start, close - start);
                i = close + 1;
            } else {
                const size_t start = i;
                while (i < n && text[i] != ',' && !IsLineEnd(text[i])) ++i;
                value = std::string_view(text).substr(start, i - start);
                const size_t last = value.find_last_not_of(" \t");
                value = value.substr(0, last == std::string_view::npos ? 0 : last + 1);
            }
            field(value);
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            i = SkipLineEnd(text, i);
            ++line;
            break;
        }
        if (!lineEnd(first)) return false;
    }
    return true;
}

// Checks the text for the shape of a tape file without keeping its fields:
// an opening line of one empty field, then lines of four, no more of them
// than a tape holds.
bool CheckTapeFile(const std::string& text, bool asWritten, std::string& error) {
    error.clear();
    size_t lines = 0;
    size_t fields = 0;
    bool openingBlank = true;
    const auto field = [&](std::string_view value) {
        if (lines == 0 && fields == 0) openingBlank = TrimBlanks(std::string(value)).empty();
        ++fields;
    };
    const auto lineEnd = [&](size_t line) {
        if (lines == 0) {
            if (fields != 1 || !openingBlank) {
                error = "line 1 is not the opening line of a tape file (one empty field)";
                return false;
            }
        } else if (fields != 4) {
            error = "line " + std::to_string(line) + " holds " + std::to_string(fields) + " fields; a tape line holds four";
            return false;
        } else if (lines > kMostTapeRows) {
            error = "the file holds more than " + std::to_string(kMostTapeRows) + " rows, more than a tape can hold";
            return false;
        }
        ++lines;
        fields = 0;
        return true;
    };
    if (!WalkFields(text, asWritten, error, field, lineEnd)) return false;
    if (lines == 0) {
        error = "the file is empty";
        return false;
    }
    return true;
}

// Text of two bytes a character with the zero byte `zero` (0 or 1) of each
// pair, as UTF-16 writes characters of the first 256 (checked at the start).
bool LooksLikeUtf16(const std::string& text, size_t zero) {
    const size_t n = std::min<size_t>(text.size(), 64) & ~size_t{1};
    if (n == 0) return false;
    for (size_t i = 0; i < n; i += 2) {
        if (text[i + zero] != '\0' || text[i + 1 - zero] == '\0') return false;
    }
    return true;
}

// What a file of other text than a tape's single bytes is, or nothing.
std::string OtherText(const std::string& text) {
    if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF") || LooksLikeUtf16(text, 0) ||
        LooksLikeUtf16(text, 1)) {
        return "the file is UTF-16 text; a tape file is single-byte text";
    }
    if (text.find('\0') != std::string::npos) return "the file is not text (it holds binary bytes)";
    return {};
}

}  // namespace

std::string TapeFileText(const std::string& company) {
    std::string out;
    out.reserve(gTape.rows.size() * 32 + 128);
    out += "\"\"\r\n";
    for (const TapeEntry& row : gTape.rows) AppendLine(out, row.cells[0], row.cells[1], row.cells[2], row.cells[3]);
    if (TrimBlanks(company) != kCompanyPlaceholder) AppendLine(out, "noprint1", company, "", "");
    const std::string date = gPlatform ? gPlatform->CurrentDateText() : std::string();
    const std::string time = gPlatform ? gPlatform->CurrentTimeText() : std::string();
    AppendLine(out, "", date, time, "");
    AppendLine(out, "noprint", "", "", "");
    return out;
}

TapeLoad LoadTapeText(const std::string& bytes) {
    TapeLoad result;
    if (bytes.size() > kLargestTapeFile) {
        result.error = "the file is larger than a tape file can be (" + std::to_string(kLargestTapeFile / (1024 * 1024)) +
                       " MB)";
        return result;
    }
    // The file's own bytes unless they must be read as UTF-8.
    std::string converted;
    const bool utf8 = StartsWith(bytes, "\xEF\xBB\xBF");
    if (utf8) {
        auto latin1 = Utf8AsLatin1(bytes.substr(3));
        if (!latin1) {
            result.error = "the file is UTF-8 text with characters that a tape cannot hold";
            return result;
        }
        converted = std::move(*latin1);
    }
    const std::string& text = utf8 ? converted : bytes;
    if (std::string other = OtherText(text); !other.empty()) {
        result.error = std::move(other);
        return result;
    }
    // The file as this program writes it first; failing that, read loosely.
    bool asWritten = true;
    if (!CheckTapeFile(text, true, result.error)) {
        asWritten = false;
        if (!CheckTapeFile(text, false, result.error)) return result;
    }
    ClearTape();
    size_t column = 0;
    bool opening = true;   // the empty field of line 1
    bool companyNext = false;
    std::string error;
    const auto field = [&](std::string_view value) {
        if (opening) {
            opening = false;
            return;
        }
        std::string cell(value);
        for (char& c : cell) {
            if (c == kQuoteMark) c = '"';
        }
        if (companyNext) {
            result.company = cell;
            cell.clear();
            companyNext = false;
        }
        // The markers stand first on their lines; elsewhere the words are
        // a cell's own text.
        const std::string trimmed = column == 0 ? TrimBlanks(cell) : std::string();
        if (trimmed == "noprint1") companyNext = true;
        if (trimmed != "noprint" && !companyNext) {
            const size_t row = CurrentTapeRow();
            gTape.rows[row].loaded = true;
            SetTapeCell(row, static_cast<int>(column), cell);
        }
        if (column == 3) {
            GrowTape();
            gTape.rows[CurrentTapeRow()].loaded = true;
            column = 0;
        } else {
            ++column;
        }
    };
    WalkFields(text, asWritten, error, field, [](size_t) { return true; });
    result.loaded = true;
    return result;
}

}  // namespace jl
