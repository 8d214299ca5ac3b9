/*
 * Checks web addresses and builds file URLs from the text alone, without opening anything.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cctype>

namespace wenlo::engine {

bool Browser::IsWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t prefix = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (prefix == 0 || url.size() <= prefix || url.size() > 2048) return false;
    // Spaces and control characters have no place in an address handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string Browser::FileUrl(const std::string& absolutePath) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Works byte by byte: a space, 0x20, becomes "%20". The unsigned type keeps c >> 4 between 0
    // and 15, inside HEX.
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += HEX[c >> 4];
            url += HEX[c & 15];
        }
    }
    return url;
}

}  // namespace wenlo::engine
