#pragma once

namespace wenlo {

enum class SmoothType { none = 0, smoothstep = 1, smootherstep = 2, exponential = 3, easeIn = 4, easeOut = 5 };

const char* ToString(SmoothType type);
// Eases a fraction t (clamped to 0..1).
float Smooth(SmoothType type, float t);

}  // namespace wenlo
