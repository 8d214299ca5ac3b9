#pragma once
#include "audio/HeartManager.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

// Sets the pace of every animation and particle effect below it to the heartbeat: speed 1 at
// 60 beats per minute.
class HeartBeatSyncController : public engine::Component {
public:
    // Speed per beat per minute.
    float animationMultiplier = 1.0f / 60.0f;
    float cachedHeartRate = 60;
    BreathState cachedState = BreathState::BreathingOut;

    void OnHeartBeat(float heartRate, BreathState breathState);
    // Applies the last beat's rate again (after something else changed the speeds).
    void ForceHeartBeat();

protected:
    void Start() override;

private:
    // Ends with the component, so no beat reaches a destroyed listener.
    engine::Subscription heartBeat_;
};

}  // namespace wenlo
