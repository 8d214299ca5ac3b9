#pragma once
#include <optional>
#include <string>

namespace wenlo {

// One configuration text resource shipped with the game.
struct ConfigText {
    // Where it came from, for messages: the path under the content folder.
    std::string name;
    std::string text;
};

// A resource slot that may be empty; a parser does nothing with an empty one.
using OptionalConfigText = std::optional<ConfigText>;

}  // namespace wenlo
