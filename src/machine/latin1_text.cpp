/*
 * Converts between Latin-1 and UTF-8. Latin1ToUtf8 encodes each byte of 0x80 or above as two
 * bytes. Utf8ToLatin1 passes malformed bytes through unchanged and writes '?' for characters
 * beyond Latin-1. Utf8AsLatin1 instead returns nullopt at any byte that is not ASCII and does not
 * begin a well-formed C2 or C3 pair.
 */
#include "machine/latin1_text.h"

namespace jl {

std::string Latin1ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // For example, 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Utf8ToLatin1(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // The length comes from the lead byte. A continuation byte or 0xF8 and above gives 0,
        // which marks the sequence malformed.
        int length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool wellFormed = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; wellFormed && k < length; ++k) {
            wellFormed = (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0xC0) == 0x80;
        }
        if (!wellFormed) {
            out += static_cast<char>(c);
            continue;
        }
        if (length == 2 && c <= 0xC3) {
            out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
        } else {
            // Well-formed characters outside 0x00 to 0xFF each become a single '?'.
            out += '?';
        }
        // Skips the continuation bytes that were just consumed.
        i += static_cast<size_t>(length - 1);
    }
    return out;
}

std::optional<std::string> Utf8AsLatin1(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // The pre-increment consumes the continuation byte, so the loop moves past the whole
            // pair.
            out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace jl
