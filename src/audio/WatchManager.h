#pragma once
#include "platform/Component.h"

namespace wenlo {

// The hook for a heart rate measured outside the game (a watch). The game ships without one,
// so the rate stays at its scene value.
class WatchManager : public engine::Component {
public:
    // Beats per minute; 0 when no outside rate is available. Scene data.
    float heartRate = 0;

    // The instance in the current scene, or null.
    static WatchManager* Instance();

    // There is no watch to talk to: these do nothing.
    void SendImageFile() {}
    void SendImage() {}
    void UpdateFromWatch() {}
};

}  // namespace wenlo
