#pragma once
#include "platform/Math.h"

namespace wenlo {

enum class SmoothType { none = 0, smoothstep = 1, smootherstep = 2, exponential = 3, easeIn = 4, easeOut = 5 };

const char* ToString(SmoothType type);

// Rotations, angles, ranges and easing curves.
class GeometryUtil {
public:
    static engine::Vec3 RotateAroundOrigin(engine::Vec3 point, float rad);
    static float AngleInRad(engine::Vec2 a, engine::Vec2 b);
    // An empty first range maps everything to the low end of the second.
    static float Remap(float value, float lowEndOfRange1, float highEndOfRange1, float lowEndOfRange2,
                       float highEndOfRange2);
    static float Smooth0to1(float t, SmoothType smoothType);
    // Seconds per breath at a heart rate in beats per minute: four beats a breath. A rate of 0
    // or less counts as 60.
    static float CalcBreathRate(float heartRate);
};

}  // namespace wenlo
