#pragma once
#include "config/MoodLevel.h"

namespace wenlo {

namespace engine {
class Image;
}  // namespace engine

// What the hands-on games read of the care side: the companion's mood and level, the level's feedback
// boost.
class HandsOnCare {
public:
    static float Mood();
    static MoodLevel CurrentMoodLevel();
    static float BoostMultiplier(MoodLevel level);
    // The shared feedback display, pulsing 1 and fading 0.25 a second, with `mood` shown.
    static void DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood);
};

}  // namespace wenlo
