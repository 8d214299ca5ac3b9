/*
 * Enabling the component arms a restart that the next Update carries out once, while each
 * heartbeat sets the speed of the listed animators: 72 beats per minute at the default multiplier
 * gives 72 / 60 = 1.2.
 */
#include "audio/AnimationSyncController.h"

#include "platform/anim/Animator.h"

namespace wenlo {

void AnimationSyncController::OnEnable() {
    if (HeartManager* heart = HeartManager::Instance())
        heartBeat_ = heart->SubscribeOnHeartBeat([this](float rate, BreathState state) { OnHeartBeat(rate, state); });
    startAnim = true;
}

void AnimationSyncController::Update(float) {
    if (!startAnim) return;
    for (const auto& entry : animatorStates)
        if (entry.animator) entry.animator->Play(entry.state, 0);
    // Without this the states would be started again on every frame.
    startAnim = false;
}

void AnimationSyncController::OnHeartBeat(float heartRate, BreathState) {
    for (const auto& entry : animatorStates)
        if (entry.animator) entry.animator->speed = heartBeatMultiplier * heartRate;
}

}  // namespace wenlo
