#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo::test {

// The arrow keys (as the runner names them) that lead a game's keyboard pointer from one stop
// to another, found the way the pointer itself picks the stop each arrow leads to. Each press is
// followed by a pause longer than the pointer waits for a second arrow.
inline std::string ArrowsBetween(const std::vector<engine::Vec2>& stops, int from, int to) {
    struct Arrow {
        engine::Vec2 direction;
        const char* name;
    };
    static const Arrow ARROWS[] = {{{1, 0}, "right"},       {{-1, 0}, "left"},      {{0, 1}, "up"},
                                   {{0, -1}, "down"},       {{1, 1}, "up+right"},   {{-1, 1}, "up+left"},
                                   {{1, -1}, "down+right"}, {{-1, -1}, "down+left"}};
    std::vector<int> cameFrom(stops.size(), -2), arrowTo(stops.size(), -1);
    std::deque<int> open = {from};
    cameFrom[static_cast<size_t>(from)] = -1;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (int a = 0; a < 8; ++a) {
            const int next =
                engine::KeyboardPointer::Nearest(stops[static_cast<size_t>(at)], ARROWS[a].direction, stops);
            if (next < 0 || cameFrom[static_cast<size_t>(next)] != -2) continue;
            cameFrom[static_cast<size_t>(next)] = at;
            arrowTo[static_cast<size_t>(next)] = a;
            open.push_back(next);
        }
    }
    if (cameFrom[static_cast<size_t>(to)] == -2) return "# no way there\n";
    std::vector<std::string> keys;
    for (int at = to; at != from; at = cameFrom[static_cast<size_t>(at)])
        keys.insert(keys.begin(), std::string("key ") + ARROWS[arrowTo[static_cast<size_t>(at)]].name + "\nframes " +
                                      std::to_string(engine::KeyboardPointer::CHORD_FRAMES + 2) + "\n");
    std::string out;
    for (const std::string& k : keys) out += k;
    return out;
}

// Keys alone from the first dump of the room to a care object: the welcome bubble closed with
// Return, then Tab to the object and Return.
inline std::string OpenWithKeys(const std::vector<std::string>& roomTargets, const std::string& button) {
    std::string out;
    for (const std::string& target : roomTargets) {
        out += "key tab\n";
        if (target == button) return out + "key return\nwait 1.5\n";
    }
    return "# " + button + " is not in reach\n";
}

}  // namespace wenlo::test
