/*
 * Gives each easing type its name and its curve; every curve runs from 0 at t = 0 to 1 at t = 1.
 */
#include "debug/SmoothType.h"

#include <cmath>

#include "platform/Math.h"

namespace wenlo {

const char* ToString(SmoothType type) {
    switch (type) {
        case SmoothType::none: return "none";
        case SmoothType::smoothstep: return "smoothstep";
        case SmoothType::smootherstep: return "smootherstep";
        case SmoothType::exponential: return "exponential";
        case SmoothType::easeIn: return "easeIn";
        case SmoothType::easeOut: return "easeOut";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "none";
}

float Smooth(SmoothType type, float t) {
    t = engine::Clamp01(t);
    switch (type) {
        case SmoothType::none: return t;
        case SmoothType::smoothstep: return t * t * (3 - 2 * t);
        case SmoothType::smootherstep: return t * t * t * (t * (6 * t - 15) + 10);
        // The curve is the square of t, so halfway in time it has covered a quarter: 0.5 gives
        // 0.25.
        case SmoothType::exponential: return t * t;
        case SmoothType::easeIn: return 1 - std::cos(t * engine::PI / 2);
        case SmoothType::easeOut: return std::sin(t * engine::PI / 2);
    }
    return t;
}

}  // namespace wenlo
