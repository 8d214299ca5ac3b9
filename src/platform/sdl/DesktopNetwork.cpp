/*
 * Answers the reachability question from the text of the kernel's route table, without sending any
 * traffic. Reachability reads the file and remembers the verdict, while FromRouteTable only
 * parses, so it can be given any text.
 */
#include "platform/sdl/DesktopNetwork.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wenlo::engine::sdl {

NetworkReachability DesktopNetwork::FromRouteTable(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
        // RTF_UP is 0x1: a default route (destination 0) that is up.
        if (destination == "00000000" && (f & 0x1) && iface != "lo") return NetworkReachability::ViaLocalArea;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability DesktopNetwork::Reachability() {
    unsigned now = SDL_GetTicks();
    // Unsigned subtraction stays right when the tick counter wraps. Without checked_, a first call
    // within three seconds of tick zero would return the initial last_ without reading the table.
    if (checked_ && now - lastCheckMs_ < 3000) return last_;
    checked_ = true;
    lastCheckMs_ = now;
    std::ifstream in(routeTable_);
    if (!in) return last_ = NetworkReachability::NotReachable;
    std::stringstream ss;
    ss << in.rdbuf();
    return last_ = FromRouteTable(ss.str());
}

}  // namespace wenlo::engine::sdl
