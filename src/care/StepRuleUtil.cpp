/*
 * Moves displayed values towards their targets in limited steps and turns a mood into an alpha
 * along an arcsine curve. Each feedback call puts the mood through the curve, steps the mood
 * element towards the result and the boost element towards a scaled copy. The element's own alpha
 * is the only memory between frames.
 */
#include "care/StepRuleUtil.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

using engine::Color;

// With a target of 1 and a step of 0.1, 0.5 becomes 0.6 and 0.95 becomes 1. Steps must not be
// negative, or the value moves away from its target.
float StepRuleUtil::CalculateParameter(float targetParameter, float currentParameter, float deltaIncrease,
                                       float deltaDecreate) {
    if (targetParameter > currentParameter) return std::min(targetParameter, currentParameter + deltaIncrease);
    if (targetParameter < currentParameter) return std::max(targetParameter, currentParameter - deltaDecreate);
    // Also reached when either value is NaN, so a NaN current value is replaced by the target.
    return targetParameter;
}

Color StepRuleUtil::CalculateColor(Color targetColor, Color currentColor, float delta) {
    return {CalculateParameter(targetColor.r, currentColor.r, delta, delta),
            CalculateParameter(targetColor.g, currentColor.g, delta, delta),
            CalculateParameter(targetColor.b, currentColor.b, delta, delta),
            CalculateParameter(targetColor.a, currentColor.a, delta, delta)};
}

// Mood feedback.

float StepRuleUtil::AsinFeedbackCurve(float mood) {
    // A NaN would pass through the clamp below and end up in an alpha.
    if (std::isnan(mood)) return 0;
    // Below 0 the arcsine has no value; the curve starts at 0.
    float m = std::clamp(mood, 0.0f, 120.0f);
    // The arcsine's argument runs from -1 to 0, which gives 0 to 1. A mood of 60 gives asin(-0.5),
    // a sixth of pi below zero, and so about 0.67.
    return 2.0f * std::asin(m / 120.0f - 1.0f) / 3.1415927f + 1.0f;
}

void StepRuleUtil::DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood,
                                  float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost) {
    float dt = engine::Time::DeltaTime();
    float c = AsinFeedbackCurve(mood);
    float rise = dt * pulsePerSecond, fall = dt * fadePerSecond;
    if (moodFeedback) moodFeedback->color.a = CalculateParameter(c, moodFeedback->color.a, rise, fall);
    // The curve passes 0.8 at a mood of about 83. Forcing the boost skips that threshold but still
    // scales with c, so a mood of 0 shows none.
    float boost = (c > 0.8f || forceBoost) ? c * boostMultiplier : 0.0f;
    if (boostFeedback)
        boostFeedback->color.a = CalculateParameter(boost, boostFeedback->color.a, rise / 3.0f, fall / 3.0f);
}

void StepRuleUtil::DoMoodFeedback(engine::CanvasGroup* moodFeedback, engine::CanvasGroup* boostFeedback, float mood,
                                  float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost) {
    float dt = engine::Time::DeltaTime();
    float c = AsinFeedbackCurve(mood);
    float rise = dt * pulsePerSecond, fall = dt * fadePerSecond;
    if (moodFeedback) moodFeedback->alpha = CalculateParameter(c, moodFeedback->alpha, rise, fall);
    float boost = (c > 0.8f || forceBoost) ? c * boostMultiplier : 0.0f;
    if (boostFeedback) boostFeedback->alpha = CalculateParameter(boost, boostFeedback->alpha, rise / 3.0f, fall / 3.0f);
}

}  // namespace wenlo
