#pragma once
#include <string>
#include <string_view>

namespace wenlo {

// Blanks are spaces, tabs and line breaks.
std::string TrimTrailingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);

}  // namespace wenlo
