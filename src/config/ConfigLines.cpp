/*
 * Cuts configuration texts into lines, keys, values or pieces and reads numbers and true/false
 * values from them. Both splitters run on ForEachRawLine, which owns the rules for line ends and
 * line numbers, and they return views, so the text must outlive their results. The Parse functions
 * write their output only on success. ConfigValueReader builds on that: a bad value leaves its
 * target as it was, is logged, and turns Ok() false for good.
 */
#include "config/ConfigLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Log.h"

namespace wenlo {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";
constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

std::string_view SkipBom(std::string_view text) {
    if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
    return text;
}

// Calls f with each line, without its line end, and its 1-based number. Lines without an "=" are
// counted too, so the numbers match what an editor shows.
template <class F>
void ForEachRawLine(std::string_view text, F&& f) {
    text = SkipBom(text);
    size_t start = 0;
    int number = 1;
    // The next of each line end, each found once: find_first_of looks every character up in
    // the set, which made splitting most of reading the shipped texts.
    size_t nextLf = text.find('\n'), nextCr = text.find('\r');
    while (start <= text.size()) {
        // A position is searched for again only once it lies behind the start. When none is left
        // it is npos, the largest value, so the rest of the text is not scanned again for it.
        if (nextLf < start) nextLf = text.find('\n', start);
        if (nextCr < start) nextCr = text.find('\r', start);
        size_t end = std::min(nextLf, nextCr);
        if (end == std::string_view::npos) {
            f(text.substr(start), number);
            return;
        }
        f(text.substr(start, end - start), number++);
        // "\r\n" is one line end and is stepped over whole; otherwise it would add an empty line
        // and shift the later numbers.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

// Leaves an optional sign and checks that a digit or "." follows, so that names such as
// "inf" and "nan" and hex forms are refused.
bool StripSign(std::string_view& text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    char c = text.front();
    return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}

std::vector<ConfigLine> SplitConfigLines(std::string_view text) {
    std::vector<ConfigLine> lines;
    ForEachRawLine(text, [&](std::string_view raw, int number) {
        // For example, "Text = one = two" gives the key "Text ", with its blank, and the value
        // "one".
        size_t eq = raw.find('=');
        if (eq == std::string_view::npos) return;
        std::string_view rest = raw.substr(eq + 1);
        size_t second = rest.find('=');
        if (second != std::string_view::npos) rest = rest.substr(0, second);
        lines.push_back({raw.substr(0, eq), TrimWhiteSpace(rest), number});
    });
    return lines;
}

std::vector<std::vector<std::string_view>> SplitConfigPieces(std::string_view text, std::string_view separators) {
    std::vector<std::vector<std::string_view>> result;
    ForEachRawLine(text, [&](std::string_view raw, int) {
        std::vector<std::string_view> pieces;
        size_t start = 0;
        // A line with n separators gives n + 1 pieces, untrimmed: "a;b;" cut at ";" gives "a", "b"
        // and an empty piece. Callers can therefore rely on positions.
        while (true) {
            size_t end = raw.find_first_of(separators, start);
            if (end == std::string_view::npos) {
                pieces.push_back(raw.substr(start));
                break;
            }
            pieces.push_back(raw.substr(start, end - start));
            start = end + 1;
        }
        result.push_back(std::move(pieces));
    });
    return result;
}

bool ParseConfigInt(std::string_view text, int32_t& out) {
    bool negative;
    if (!StripSign(text, negative) || text.front() == '.') return false;
    // Read without its sign into an unsigned value, which has room for the 2147483648 of the
    // lowest int32_t.
    uint32_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The number must reach the end of the text, so "12x" is refused and not read as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if (negative) {
        if (magnitude > 2147483648u) return false;
        // Negated in 64 bits, because 2147483648 does not fit an int32_t before the minus is
        // applied.
        out = static_cast<int32_t>(-static_cast<int64_t>(magnitude));
    } else {
        if (magnitude > 2147483647u) return false;
        out = static_cast<int32_t>(magnitude);
    }
    return true;
}

bool ParseConfigReal(std::string_view text, float& out) {
    bool negative;
    if (!StripSign(text, negative)) return false;
    float value = 0;
    // The general format takes plain and exponent forms, so "1.5e3" reads as 1500. A value outside
    // the range of float comes back as an error.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

bool ParseConfigBool(std::string_view text, bool& out) {
    // Only a is lowered, so b has to be given in lower case.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) {
        out = true;
        return true;
    }
    if (equalsIgnoreCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

void ConfigValueReader::Fault(const ConfigLine& line, std::string_view what) {
    ok_ = false;
    engine::LogError("Config " + source_.name + " line " + std::to_string(line.number) + ": " + std::string(line.key) +
                     " has " + std::string(what) + " \"" + std::string(line.value) + "\"");
}

void ConfigValueReader::Unknown(const ConfigLine& line) const {
    std::string where = "Config " + source_.name + " line " + std::to_string(line.number) + ": ";
    // Keys are not trimmed when lines are split, so a key with a stray blank matches nothing. It
    // gets its own message because the blank is hard to see in the text.
    if (TrimWhiteSpace(line.key) != line.key) {
        engine::LogWarning(where + "the key \"" + std::string(line.key) + "\" has a blank before or after it");
    } else {
        engine::LogWarning(where + "unknown key \"" + std::string(line.key) + "\"");
    }
}

void ConfigValueReader::Int(const ConfigLine& line, int32_t& target) {
    if (!ParseConfigInt(line.value, target)) Fault(line, "an unreadable whole number");
}

void ConfigValueReader::Real(const ConfigLine& line, float& target) {
    if (!ParseConfigReal(line.value, target)) Fault(line, "an unreadable number");
}

void ConfigValueReader::Bool(const ConfigLine& line, bool& target) {
    if (!ParseConfigBool(line.value, target)) Fault(line, "an unreadable true/false value");
}

}  // namespace wenlo
