/*
 * Runs the heartbeat as a chain: DoHeartBeat picks the rate, steps the breath, tells the listeners
 * and starts a timed NextBeat, which calls DoHeartBeat again. The first beat comes from Start, and
 * OnEnable restarts the chain after a pause. The handle nextBeat_ holds the one waiting beat, and
 * both the chain and early beats go through it. The rate is read afresh on each beat, so a change
 * of mood is heard from the next beat on.
 */
#include "audio/HeartManager.h"

#include <cmath>

#include "audio/WatchManager.h"
#include "platform/Scene.h"
#include "state/GameState.h"

namespace wenlo {

const char* ToString(BreathState state) {
    switch (state) {
        case BreathState::BreathIn: return "BreathIn";
        case BreathState::BreathingIn: return "BreathingIn";
        case BreathState::BreathOut: return "BreathOut";
        case BreathState::BreathingOut: return "BreathingOut";
        case BreathState::None: return "None";
    }
    // Reached only by a number that is none of the enumerators.
    return "None";
}

HeartManager* HeartManager::Instance() { return engine::FindSceneInstance<HeartManager>(); }

engine::Subscription HeartManager::SubscribeOnHeartBeat(HeartBeatEvent::Handler handler) {
    return OnHeartBeat.Subscribe(std::move(handler));
}

void HeartManager::Start() {
    started_ = true;
    // The first beat steps the breath before raising the event, so listeners first hear BreathIn.
    breathState = BreathState::BreathingOut;
    DoHeartBeat();
}

// The started_ check keeps an enable before Start from queuing a beat, since Start makes the first
// one itself.
void HeartManager::OnEnable() {
    // Switching the object off stops the beat; coming back picks the rhythm up again.
    if (started_ && !IsSequenceRunning(nextBeat_)) nextBeat_ = StartSequence(NextBeat(this, BeatInterval()));
}

float HeartManager::CurrentRate() const {
    WatchManager* watch = WatchManager::Instance();
    float rate = watch ? watch->heartRate : 0.0f;
    // A watch rate of 0, or NaN, falls back to the mood's rate. A watch rate of 300 is used but
    // then held to 240, a beat every 0.25 seconds.
    if (!(rate > 0)) rate = defaultHeartRates.GetValue(GameState::Instance().state.CalculateCurrentMoodLevel());
    // Also refuses NaN, which compares false both ways.
    if (!(rate >= MIN_HEART_RATE)) rate = MIN_HEART_RATE;
    if (rate > MAX_HEART_RATE) rate = MAX_HEART_RATE;
    return rate;
}

void HeartManager::DoHeartBeat() {
    // Must come first: the listeners and BeatInterval both use this value, and its lower bound of
    // 30 keeps the wait at 2 seconds or less.
    heartRate = CurrentRate();
    IncrementBreathState();
    // Listeners run before the next beat is queued, so if one switches this object off, the check
    // below sees it and the chain pauses.
    OnHeartBeat.Raise(heartRate, breathState);
    // One chain of beats: a beat asked for early replaces the one that was waiting.
    StopSequence(nextBeat_);
    nextBeat_ = IsActiveAndEnabled() ? StartSequence(NextBeat(this, BeatInterval())) : engine::SequenceHandle{};
}

void HeartManager::IncrementBreathState() {
    switch (breathState) {
        case BreathState::BreathIn: breathState = BreathState::BreathingIn; break;
        case BreathState::BreathingIn: breathState = BreathState::BreathOut; break;
        case BreathState::BreathOut: breathState = BreathState::BreathingOut; break;
        case BreathState::BreathingOut: breathState = BreathState::BreathIn; break;
        // None has no next step: the breath stays there while the beats go on.
        case BreathState::None: break;
    }
}

engine::Sequence HeartManager::NextBeat(HeartManager* self, float seconds) {
    co_await engine::WaitSeconds{seconds};
    self->DoHeartBeat();
}

}  // namespace wenlo
