#pragma once
#include <string>
#include <vector>

#include "audio/HeartManager.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class Animator;
}

// Restarts its animations whenever it is switched on, and paces them with the heartbeat.
class AnimationSyncController : public engine::Component {
public:
    struct AnimatorState {
        engine::Animator* animator = nullptr;
        // The state started from its beginning when the controller is switched on.
        std::string state;
    };

    std::vector<AnimatorState> animatorStates;
    // Speed per beat per minute.
    float heartBeatMultiplier = 1.0f / 60.0f;
    // The animations start again in the next frame.
    bool startAnim = false;

    void OnHeartBeat(float heartRate, BreathState breathState);

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    // Replaced on each enable, so there is one subscription, ending with the component.
    engine::Subscription heartBeat_;
};

}  // namespace wenlo
