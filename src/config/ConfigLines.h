#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigText.h"

namespace wenlo {

// One "key=value" line of a configuration text. The key is exactly as written; the value is
// trimmed and ends at a second "=".
struct ConfigLine {
    std::string_view key;
    std::string_view value;
    // 1-based, for messages.
    int number = 0;
};

// The lines that have an "=", in file order. Line breaks are "\r\n", "\r" or "\n"; a UTF-8
// byte-order mark at the start is skipped. The views point into `text`.
std::vector<ConfigLine> SplitConfigLines(std::string_view text);

// Every line cut at each of the separator characters, the byte-order mark skipped. Empty
// lines give one empty piece.
std::vector<std::vector<std::string_view>> SplitConfigPieces(std::string_view text, std::string_view separators);

std::string_view TrimWhiteSpace(std::string_view text);

// Numbers are read the same everywhere, whatever the locale: an optional sign ("+" or "-"),
// decimal digits, "." as the decimal point and an optional exponent for reals.
bool ParseConfigInt(std::string_view text, int32_t& out);
bool ParseConfigReal(std::string_view text, float& out);
// "true" or "false" in any letter case.
bool ParseConfigBool(std::string_view text, bool& out);

// Reads the values of one text and remembers its first fault. A value that does not parse is
// a fault in the shipped content: it is logged with the file, line and key, and the parser
// that owns this reader stops.
class ConfigValueReader {
public:
    explicit ConfigValueReader(const ConfigText& source) : source_(source) {}

    void Int(const ConfigLine& line, int32_t& target);
    void Real(const ConfigLine& line, float& target);
    void Bool(const ConfigLine& line, bool& target);
    void Fault(const ConfigLine& line, std::string_view what);
    // A key the parser does not know: a warning naming the file and line, and the line is
    // skipped, so a misspelt key is found before anyone wonders why its value has no effect.
    void Unknown(const ConfigLine& line) const;

    bool Ok() const { return ok_; }

private:
    const ConfigText& source_;
    bool ok_ = true;
};

}  // namespace wenlo
