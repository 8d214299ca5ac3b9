/*
 * Advances a looping timer, drawing a random length for the first loop and again after a wrap;
 * without a random source the length is the middle of the range.
 */
#include "readings/moon/LoopTimer.h"

#include "platform/Random.h"
#include "platform/Services.h"

namespace wenlo {

namespace {

float DrawDuration(float minDuration, float maxDuration) {
    engine::Random* random = engine::Services::Current().random;
    float u = random ? random->Value() : 0.5f;
    return minDuration + (maxDuration - minDuration) * u;
}

}  // namespace

void LoopTimer::Step(float minDuration, float maxDuration, float dt) {
    value += dt;
    if (duration == 0) duration = DrawDuration(minDuration, maxDuration);
    // With a length of 5, a value of 5.1 wraps to 0.1, so the overshoot carries into the next
    // loop.
    if (value > duration) {
        // A zero-length range would never bring the value back down.
        if (duration <= 0) {
            value = 0;
        } else {
            while (value > duration) value -= duration;
        }
        duration = DrawDuration(minDuration, maxDuration);
    }
}

}  // namespace wenlo
