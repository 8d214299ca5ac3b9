#pragma once
#include <string>
#include <string_view>

namespace wenlo::test {

// Script lines that play one round of a care object's game to its finish (not a cancel), by
// the object's scene name. The others end their round as a whole round would (`debug finish`);
// each game's own tests play it for real.
inline std::string FinishRound(std::string_view object) {
    const std::string closeFromMenu = "tap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1.0\n";
    // Lit, then closed while it burns.
    if (object == "Candle Button") return "tap CandleTapArea\nwait 0.3\n" + closeFromMenu;
    // One breath at the default pace.
    if (object == "Plantbreathe Button") return "wait 12.2\n" + closeFromMenu;
    // Looked at, and closed: the shelf always finishes.
    if (object == "Altar Button") return closeFromMenu;
    return "debug finish\nwait 1.0\n";
}

}  // namespace wenlo::test
