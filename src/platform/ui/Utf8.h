#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace wenlo::engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes UTF-8; every malformed sequence (bad lead byte, truncated, overlong, surrogate,
// beyond U+10FFFF) becomes one U+FFFD. `hadInvalid` tells whether that happened.
std::u32string DecodeUtf8(std::string_view text, bool* hadInvalid = nullptr);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);
// Valid UTF-8 with malformed sequences replaced.
std::string SanitizeUtf8(std::string_view text);
// Code points, counting each malformed sequence as one.
size_t CountCodePoints(std::string_view text);
// The first `maxCodePoints` characters.
std::string TruncateCodePoints(std::string_view text, size_t maxCodePoints);
// Removes the last character (not the last byte) of valid UTF-8.
void PopBackCodePoint(std::string& text);

}  // namespace wenlo::engine
