/*
 * Plain-text helpers for normalising tape rows. Only the blank character ' ' counts as space, and
 * case changes touch only ASCII letters. IsNumeric accepts an optional leading minus, digits and
 * at most one separator, and it needs at least one digit.
 */
#include "tape/tape_text.h"

#include "machine/state.h"
#include "numbers/formatting.h"

namespace jl::tape_text {

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // The text between the first and last non-blank characters; all-blank input gives an empty
    // string.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CollapseBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Only ' ' is collapsed; tabs and other spaces stay.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsNumeric(const std::string& text, char separator) {
    const std::string t = TrimBlanks(text);
    // "-." and "" are false, "12." and ".5" are true, and a second separator fails.
    size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digit = true;
        } else if (t[i] == separator && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

char TapeSeparator() { return UserDecimalSeparator(); }

}  // namespace jl::tape_text
