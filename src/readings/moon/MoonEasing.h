/*
 * Blends between two values, in a straight line or along a curve that is flat at both ends: 0.25
 * eases to 0.15625.
 */
#pragma once
#include <algorithm>

namespace wenlo::mooneasing {

// Both clamp t to [0, 1] first.
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
inline float SmoothStep(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * (3 * t * t - 2 * t * t * t);
}
inline float SmoothStep(float t) { return SmoothStep(0, 1, t); }

}  // namespace wenlo::mooneasing
