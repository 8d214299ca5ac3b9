#pragma once
#include <string>
#include <string_view>

namespace wenlo::save {

// Appends `text` as a JSON string literal. Invalid UTF-8 is replaced by U+FFFD so that one bad
// character cannot make the whole save unreadable; returns false when something was replaced.
bool AppendJsonString(std::string& out, std::string_view text);

// The shortest decimal form that reads back as the same 32-bit value. The value must be finite.
void AppendJsonFloat(std::string& out, float value);

// True when the text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace wenlo::save
