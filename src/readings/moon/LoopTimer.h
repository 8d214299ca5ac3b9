#pragma once

namespace wenlo {

// A timer that loops with a fresh random length each time round, for slow unsynchronised pulses.
class LoopTimer {
public:
    // Seconds; 0 means no length chosen yet.
    float duration = 0;
    // Seconds into the current loop.
    float value = 0;

    LoopTimer() = default;
    LoopTimer(float duration, float value) : duration(duration), value(value) {}

    // 0..1 through the current loop; 0 before a length is chosen.
    float GetT() const { return duration > 0 ? value / duration : 0; }
    void Step(float minDuration, float maxDuration, float dt);
};

}  // namespace wenlo
