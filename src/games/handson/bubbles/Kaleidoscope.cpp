/*
 * Folds points into the first wedge, turns vectors about the origin and times the petals' fade,
 * using nothing but its arguments.
 */
#include "games/handson/bubbles/Kaleidoscope.h"

#include <algorithm>
#include <cmath>

namespace wenlo {

namespace {

constexpr float TWO_PI = 6.28318530718f;

}  // namespace

// Without a wedge count the wedge is the whole circle, so folding leaves points where they are.
float Kaleidoscope::WedgeAngle(int wedgeCount) { return wedgeCount > 0 ? TWO_PI / static_cast<float>(wedgeCount) : TWO_PI; }

Kaleidoscope::Fold Kaleidoscope::FoldIntoFirstWedge(engine::Vec2 position, float wedgeAngle) {
    if (position.x == 0 && position.y == 0) return {position, 0};
    float a = std::atan2(position.y, position.x);
    if (a < 0) a += TWO_PI;
    // Adding a full turn to a tiny negative angle can round to exactly a full turn, which belongs
    // at 0.
    if (a >= TWO_PI) a -= TWO_PI;
    if (a < wedgeAngle || wedgeAngle <= 0) return {position, 0};
    // At 100 degrees with wedges of 45, this gives 2 steps and leaves 10 degrees.
    const int steps = static_cast<int>(a / wedgeAngle);
    const float b = a - static_cast<float>(steps) * wedgeAngle;
    const float r = position.Length();
    return {{r * std::cos(b), r * std::sin(b)}, steps};
}

engine::Vec2 Kaleidoscope::Rotate(engine::Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Kaleidoscope::CycleAlpha(float length, float timeLeft, float maxAlpha) {
    if (!(length > 0)) return 0;
    const float elapsed = length - timeLeft;
    const float third = length / 3;
    // For 12 seconds and a maximum of 1, alpha is 0.5 after 2 seconds, 1 after 4, and 0.5 again
    // with 4 left.
    const float alpha = elapsed < third ? elapsed * maxAlpha / third : maxAlpha * timeLeft / (length - third);
    return std::clamp(alpha, 0.0f, maxAlpha);
}

}  // namespace wenlo
