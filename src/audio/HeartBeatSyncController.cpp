/*
 * Turns each heartbeat into one playback speed for the animators and particle systems below its
 * object, and remembers the beat so that it can be applied again between beats.
 */
#include "audio/HeartBeatSyncController.h"

#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"

namespace wenlo {

// The manager is looked up only here, so it must be in the scene by now for beats to arrive.
void HeartBeatSyncController::Start() {
    if (HeartManager* heart = HeartManager::Instance())
        heartBeat_ = heart->SubscribeOnHeartBeat([this](float rate, BreathState state) { OnHeartBeat(rate, state); });
}

void HeartBeatSyncController::OnHeartBeat(float heartRate, BreathState breathState) {
    cachedHeartRate = heartRate;
    cachedState = breathState;
    // With the default multiplier, 90 beats per minute gives a speed of 1.5.
    const float speed = animationMultiplier * heartRate;
    // Every beat: visited in place rather than listed.
    Owner()->ForEachComponentInChildren<engine::Animator>([speed](engine::Animator& a) { a.speed = speed; });
    Owner()->ForEachComponentInChildren<engine::ParticleSystem>(
        [speed](engine::ParticleSystem& p) { p.simulationSpeed = speed; });
}

// Before the first beat this uses the initial 60 beats per minute, which is speed 1 by default.
void HeartBeatSyncController::ForceHeartBeat() { OnHeartBeat(cachedHeartRate, cachedState); }

}  // namespace wenlo
