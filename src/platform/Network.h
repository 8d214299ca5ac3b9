/*
 * Lets code ask, through an interface, whether and by what route the network can be reached.
 */
#pragma once

namespace wenlo::engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

class Network {
public:
    virtual ~Network() = default;
    virtual NetworkReachability Reachability() = 0;
};

}  // namespace wenlo::engine
