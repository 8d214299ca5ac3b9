#pragma once
#include <cstdint>

#include "config/MoodValue.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

enum class BreathState : int32_t { BreathIn = 0, BreathingIn = 1, BreathOut = 2, BreathingOut = 3, None = 4 };

const char* ToString(BreathState state);

// The room's heartbeat: one clock that beats at a rate following the mood (or an outside rate
// when there is one), steps a four-beat breath on every beat, and tells its listeners, which
// set the pace of the room's animations and particles.
class HeartManager : public engine::Component {
public:
    using HeartBeatEvent = engine::Event<float, BreathState>;

    // Beats per minute. Rates outside these bounds (a zero or negative one from the scene or a
    // sensor, say) are held within them, so the wait between beats stays sane.
    static constexpr float MIN_HEART_RATE = 30;
    static constexpr float MAX_HEART_RATE = 240;

    // Beats per minute by mood level. Scene data.
    MoodValue defaultHeartRates;
    // Beats per minute of the latest beat.
    float heartRate = 60;
    BreathState breathState = BreathState::BreathingOut;
    // heartRate, breathState. A listener's subscription ends with it.
    HeartBeatEvent OnHeartBeat;

    // The instance in the current scene, or null.
    static HeartManager* Instance();

    [[nodiscard]] engine::Subscription SubscribeOnHeartBeat(HeartBeatEvent::Handler handler);
    // Beats now and sets the next beat 60 / heartRate seconds of game time later.
    void DoHeartBeat();
    // One step of the breath: in, holding in, out, holding out, in again.
    void IncrementBreathState();
    // Seconds from one beat to the next at the current rate.
    float BeatInterval() const { return 60.0f / heartRate; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    static engine::Sequence NextBeat(HeartManager* self, float seconds);
    float CurrentRate() const;

    engine::SequenceHandle nextBeat_;
    bool started_ = false;
};

}  // namespace wenlo
