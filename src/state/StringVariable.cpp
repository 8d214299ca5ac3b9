/*
 * Fills a line's bracketed names by one left-to-right pass per variable, each pass working on the
 * text the last one left.
 */
#include "state/StringVariable.h"

#include "debug/DebugUI.h"

namespace wenlo {

std::string StringVariable::FormatText(const std::string& text, const std::vector<StringVariable>& variables) {
    DebugUI::Print("FormatText");
    std::string result = text;
    // A value holding a later variable's tag is therefore expanded too: with A = "[B]" and then B
    // = "x", "[A]" becomes "x".
    for (const StringVariable& variable : variables) {
        std::string key = "[" + variable.name + "]";
        std::string replaced;
        size_t from = 0;
        for (size_t at = result.find(key); at != std::string::npos; at = result.find(key, from)) {
            replaced.append(result, from, at - from);
            replaced += variable.value;
            from = at + key.size();
        }
        replaced.append(result, from, std::string::npos);
        result = std::move(replaced);
    }
    return result;
}

}  // namespace wenlo
