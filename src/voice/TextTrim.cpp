/*
 * Cuts blanks off the end, or off both ends, of a text and returns a copy.
 */
#include "voice/TextTrim.h"

namespace wenlo {

namespace {
constexpr std::string_view BLANKS = " \t\r\n\v\f";
}

std::string TrimTrailingBlanks(std::string_view text) {
    size_t end = text.find_last_not_of(BLANKS);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string TrimBlanks(std::string_view text) {
    size_t begin = text.find_first_not_of(BLANKS);
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(BLANKS);
    // Inner blanks stay: "  a b " has begin 2 and end 4, so 3 characters remain.
    return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace wenlo
