#include "state/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace wenlo::save {

namespace {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return n;
}

// True when none of the eight bytes needs a second look: all printable ASCII, none a quote or a
// backslash. Each test is exact for the word as a whole, which is all that is asked.
bool IsPlainWord(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto hasZeroByte = [](uint64_t x) { return (x - ones) & ~x & highs; };
    uint64_t below20 = (w - ones * 0x20) & ~w & highs;
    return ((w & highs) | below20 | hasZeroByte(w ^ (ones * '"')) | hasZeroByte(w ^ (ones * '\\'))) == 0;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool AppendJsonString(std::string& out, std::string_view text) {
    static const char* HEX = "0123456789abcdef";
    bool clean = true;
    out += '"';
    // Runs of characters that need no escape are copied whole.
    size_t run = 0;
    for (size_t i = 0; i < text.size();) {
        if (i + 8 <= text.size()) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (IsPlainWord(word)) {
                i += 8;
                continue;
            }
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        size_t n = c >= 0x80 ? Utf8SequenceLength(text, i) : 0;
        if (n > 0) {
            i += n;
            continue;
        }
        out.append(text.data() + run, i - run);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += HEX[c >> 4];
                    out += HEX[c & 0xF];
                } else {
                    out += "\xEF\xBF\xBD";
                    clean = false;
                }
        }
        run = ++i;
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
    return clean;
}

void AppendJsonFloat(std::string& out, float value) {
    // A save holds the same few thousand values time after time (positions, colours, rotations),
    // and finding the shortest digits is the dearest step of writing one, so the last digits
    // found for each slot are kept.
    struct Digits {
        uint32_t bits;
        uint8_t length;  // 0 for an empty slot: every kept form is at least "0.0"
        char text[19];
    };
    static thread_local Digits cache[1024];
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Digits& slot = cache[(bits * 2654435761u) >> 22];
    if (slot.length == 0 || slot.bits != bits) {
        auto result = std::to_chars(slot.text, slot.text + sizeof slot.text, value);
        size_t length = static_cast<size_t>(result.ptr - slot.text);
        // Keep real numbers recognisable as such ("2.0", not "2"), as readers of other languages expect.
        if (std::string_view(slot.text, length).find_first_of(".e") == std::string_view::npos) {
            slot.text[length++] = '.';
            slot.text[length++] = '0';
        }
        slot.bits = bits;
        slot.length = static_cast<uint8_t>(length);
    }
    out.append(slot.text, slot.length);
}

}  // namespace wenlo::save
