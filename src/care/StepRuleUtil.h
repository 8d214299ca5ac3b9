#pragma once
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The step rule every displayed mood quantity follows, and the mini-games' mood feedback built on it.
class StepRuleUtil {
public:
    // Seconds a mini-game shows a momentary feedback value.
    static inline float MOOD_FEEDBACK_TIME = 0.5f;
    // Alpha per second of the mood feedback, rising and falling.
    static constexpr float MOOD_PULSE_PER_SECOND = 1.0f;
    static constexpr float MOOD_FADE_PER_SECOND = 0.25f;

    // The step rule: moves current towards target by at most the step for that direction,
    // never past it.
    static float CalculateParameter(float targetParameter, float currentParameter, float deltaIncrease,
                                    float deltaDecreate);
    // The step rule on each of red, green, blue and alpha, `delta` both ways.
    static engine::Color CalculateColor(engine::Color targetColor, engine::Color currentColor, float delta);

    // Mood feedback.
    // 0 at a mood of 0 (or less) to 1 at 120 (or more), rising fast at first.
    static float AsinFeedbackCurve(float mood);
    // Call once a frame. Images change the alpha of their colour, canvas groups their alpha.
    static void DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood,
                               float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost);
    static void DoMoodFeedback(engine::CanvasGroup* moodFeedback, engine::CanvasGroup* boostFeedback, float mood,
                               float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost);
};

}  // namespace wenlo
