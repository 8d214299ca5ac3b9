#pragma once
#include <algorithm>
#include <cmath>

namespace wenlo::test {

// What one care application of `effect` makes of `mood`, worked out here on its own so that a
// runner test checks the game's result against an independent reading of the rule: a rise is
// scaled down the nearer the mood is to the top, a fall is taken whole.
inline float CareFormula(float mood, float effect) {
    float k = 5.0f / (100 * 3.1415927f);
    auto c = static_cast<float>(std::sin(static_cast<double>(mood * k - 4.712389f)));
    return std::clamp(mood + std::min(effect, 0.0f) + std::fabs(effect) * c, 0.0f, 100.0f);
}

}  // namespace wenlo::test
