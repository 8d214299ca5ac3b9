/*
 * Stateless maths helpers whose results depend on their arguments alone.
 */
#include "debug/GeometryUtil.h"

#include <cmath>

namespace wenlo {

using engine::Vec2;
using engine::Vec3;

const char* ToString(SmoothType type) {
    switch (type) {
        case SmoothType::none: return "none";
        case SmoothType::smoothstep: return "smoothstep";
        case SmoothType::smootherstep: return "smootherstep";
        case SmoothType::exponential: return "exponential";
        case SmoothType::easeIn: return "easeIn";
        case SmoothType::easeOut: return "easeOut";
    }
    // Reached by a value outside the enum, such as one cast from an integer.
    return "none";
}

Vec3 GeometryUtil::RotateAroundOrigin(Vec3 point, float rad) {
    float c = std::cos(rad), s = std::sin(rad);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

// The difference is not wrapped: a at 170 degrees and b at -170 give 340 degrees, not -20, in
// radians.
float GeometryUtil::AngleInRad(Vec2 a, Vec2 b) { return std::atan2(a.y, a.x) - std::atan2(b.y, b.x); }

float GeometryUtil::Remap(float value, float lowEndOfRange1, float highEndOfRange1, float lowEndOfRange2,
                          float highEndOfRange2) {
    float span = highEndOfRange1 - lowEndOfRange1;
    if (span == 0) return lowEndOfRange2;
    // Values outside the first range are not clamped: 15 mapped from 0..10 to 0..100 gives 150.
    return (value - lowEndOfRange1) / span * (highEndOfRange2 - lowEndOfRange2) + lowEndOfRange2;
}

float GeometryUtil::Smooth0to1(float t, SmoothType smoothType) {
    t = engine::Clamp01(t);
    switch (smoothType) {
        case SmoothType::none: return t;
        case SmoothType::smoothstep: return t * t * (3 - 2 * t);
        case SmoothType::smootherstep: return t * t * t * (t * (6 * t - 15) + 10);
        // This curve is simply t squared, so 0.5 gives 0.25.
        case SmoothType::exponential: return t * t;
        case SmoothType::easeIn: return 1 - std::cos(t * 3.1415927f / 2);
        case SmoothType::easeOut: return std::sin(t * 3.1415927f / 2);
    }
    return t;
}

float GeometryUtil::CalcBreathRate(float heartRate) {
    // The negated test also catches NaN. The fallback of 60 gives 4 seconds a breath; 120 gives 2.
    if (!(heartRate > 0) || !std::isfinite(heartRate)) heartRate = 60;
    return 60.0f / heartRate * 4.0f;
}

}  // namespace wenlo
