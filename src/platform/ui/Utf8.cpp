/*
 * Converts between UTF-8 bytes and code points, turning bad input into U+FFFD instead of reporting
 * an error. Decoding, counting and truncating share DecodeOne, so they agree on where each
 * character ends, and encoding goes through AppendUtf8. PopBackCodePoint looks only at the bytes
 * and relies on valid text.
 */
#include "platform/ui/Utf8.h"

namespace wenlo::engine {

namespace {

// Decodes one character at text[i], advancing i; malformed input yields U+FFFD and skips the
// longest prefix that could have started a valid sequence (at least one byte).
char32_t DecodeOne(std::string_view text, size_t& i, bool& invalid) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length;
    char32_t cp;
    char32_t min;
    // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so they end
    // in the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        invalid = true;
        return REPLACEMENT_CHARACTER;
    }
    size_t k = i + 1;
    for (int n = 1; n < length; ++n, ++k) {
        if (k >= text.size() || (byte(k) & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed: E2 82 41 gives one U+FFFD, then
            // "A".
            i = k;
            invalid = true;
            return REPLACEMENT_CHARACTER;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    i = k;
    // E0 80 80 decodes to 0, below the 0x800 that three bytes need; ED A0 80 gives the surrogate
    // D800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        invalid = true;
        return REPLACEMENT_CHARACTER;
    }
    return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text, bool* hadInvalid) {
    std::u32string out;
    out.reserve(text.size());
    bool invalid = false;
    for (size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i, invalid));
    if (hadInvalid) *hadInvalid = invalid;
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT_CHARACTER;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then 6 and 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(out, cp);
    return out;
}

std::string SanitizeUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

size_t CountCodePoints(std::string_view text) {
    size_t n = 0;
    bool invalid = false;
    for (size_t i = 0; i < text.size(); ++n) DecodeOne(text, i, invalid);
    return n;
}

std::string TruncateCodePoints(std::string_view text, size_t maxCodePoints) {
    size_t i = 0, n = 0;
    bool invalid = false;
    while (i < text.size() && n < maxCodePoints) {
        DecodeOne(text, i, invalid);
        ++n;
    }
    // Malformed bytes within the limit are copied as they are, not replaced.
    return std::string(text.substr(0, i));
}

void PopBackCodePoint(std::string& text) {
    if (text.empty()) return;
    size_t i = text.size() - 1;
    // Step back over continuation bytes, at most three.
    for (int n = 0; n < 3 && i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++n) --i;
    // For C3 A9, i has stepped from 1 to 0, so both bytes go.
    text.erase(i);
}

}  // namespace wenlo::engine
