#include "tape/tape_file.h"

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

constexpr char kQuoteMark = '\xA8';   // the first double quote of a cell

void AppendField(std::string& out, std::string text) {
    const size_t quote = text.find('"');
    if (quote != std::string::npos) text[quote] = kQuoteMark;
    out += '"';
    out += text;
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

struct Record {
    std::vector<std::string> fields;
    size_t line = 0;
};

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

// Splits the text into lines of fields. A quoted field ends at the double
// quote that closes it (ClosesField), so a later double quote of a cell
// stays in it and a quoted field may span lines. An unquoted field runs to
// the next comma or line end, blanks around it dropped.
bool SplitRecords(const std::string& text, bool asWritten, std::vector<Record>& records, std::string& error) {
    size_t i = 0;
    size_t line = 1;
    const size_t n = text.size();
    while (i < n) {
        if (IsLineEnd(text[i])) {
            i = SkipLineEnd(text, i);
            ++line;
            continue;
        }
        Record record;
        record.line = line;
        while (true) {
            while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
            std::string field;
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
                    error = "line " + std::to_string(record.line) + ": a double quote is never closed";
                    return false;
                }
                field = text.substr(start, close - start);
                i = close + 1;
            } else {
                const size_t start = i;
                while (i < n && text[i] != ',' && !IsLineEnd(text[i])) ++i;
                field = text.substr(start, i - start);
                const size_t last = field.find_last_not_of(" \t");
                field.resize(last == std::string::npos ? 0 : last + 1);
            }
            record.fields.push_back(std::move(field));
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            i = SkipLineEnd(text, i);
            ++line;
            break;
        }
        records.push_back(std::move(record));
    }
    return true;
}

// The text's lines of fields, checked for the shape of a tape file: an
// opening line of one empty field, then lines of four.
bool SplitTapeFile(const std::string& text, bool asWritten, std::vector<Record>& records, std::string& error) {
    records.clear();
    error.clear();
    if (!SplitRecords(text, asWritten, records, error)) return false;
    if (records.empty()) {
        error = "the file is empty";
        return false;
    }
    if (records[0].fields.size() != 1 || !TrimBlanks(records[0].fields[0]).empty()) {
        error = "line 1 is not the opening line of a tape file (one empty field)";
        return false;
    }
    for (size_t r = 1; r < records.size(); ++r) {
        if (records[r].fields.size() != 4) {
            error = "line " + std::to_string(records[r].line) + " holds " + std::to_string(records[r].fields.size()) +
                    " fields; a tape line holds four";
            return false;
        }
    }
    return true;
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
    std::string text = bytes;
    if (StartsWith(text, "\xEF\xBB\xBF")) {
        auto latin1 = Utf8AsLatin1(text.substr(3));
        if (!latin1) {
            result.error = "the file is UTF-8 text with characters that a tape cannot hold";
            return result;
        }
        text = std::move(*latin1);
    }
    if (text.find('\0') != std::string::npos) {
        result.error = "the file is not text (it holds binary bytes)";
        return result;
    }
    std::vector<Record> records;
    // The file as this program writes it first; failing that, read loosely.
    if (!SplitTapeFile(text, true, records, result.error) && !SplitTapeFile(text, false, records, result.error)) {
        return result;
    }
    ClearTape();
    size_t column = 0;
    bool companyNext = false;
    for (size_t r = 1; r < records.size(); ++r) {
        for (std::string& field : records[r].fields) {
            const size_t mark = field.find(kQuoteMark);
            if (mark != std::string::npos) field[mark] = '"';
            if (companyNext) {
                result.company = field;
                field.clear();
                companyNext = false;
            }
            // The markers stand first on their lines; elsewhere the words are
            // a cell's own text.
            const std::string trimmed = column == 0 ? TrimBlanks(field) : std::string();
            if (trimmed == "noprint1") companyNext = true;
            if (trimmed != "noprint" && !companyNext) {
                const size_t row = CurrentTapeRow();
                gTape.rows[row].loaded = true;
                SetTapeCell(row, static_cast<int>(column), field);
            }
            if (column == 3) {
                GrowTape();
                gTape.rows[CurrentTapeRow()].loaded = true;
                column = 0;
            } else {
                ++column;
            }
        }
    }
    result.loaded = true;
    return result;
}

}  // namespace jl
