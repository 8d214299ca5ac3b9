#pragma once
#include <string>

#include "platform/Network.h"

namespace wenlo::engine::sdl {

// Reachability as far as the machine can honestly tell without contacting anyone: on Linux a
// default route through an interface that is up counts as the local network (ViaLocalArea).
// Everywhere else, and when the route table cannot be read, the answer is NotReachable.
// The answer is checked at most every few seconds.
class DesktopNetwork final : public Network {
public:
    explicit DesktopNetwork(std::string routeTable = "/proc/net/route") : routeTable_(std::move(routeTable)) {}
    NetworkReachability Reachability() override;

    // From the text of /proc/net/route.
    static NetworkReachability FromRouteTable(const std::string& text);

private:
    std::string routeTable_;
    NetworkReachability last_ = NetworkReachability::NotReachable;
    unsigned lastCheckMs_ = 0;
    bool checked_ = false;
};

}  // namespace wenlo::engine::sdl
