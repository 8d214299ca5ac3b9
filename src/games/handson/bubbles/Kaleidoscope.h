#pragma once

#include "platform/Math.h"

namespace wenlo {

// The geometry and timing of the bubbles' kaleidoscope: a circle of equal wedges about the
// origin, the first of which holds every petal.
class Kaleidoscope {
public:
    struct Fold {
        engine::Vec2 position;
        // Whole wedges the point lay beyond the first.
        int steps = 0;
    };

    // Radians.
    static float WedgeAngle(int wedgeCount);
    // The point at the same distance from the origin, turned back into the first wedge
    // [0, wedgeAngle). The origin and points already inside stay.
    static Fold FoldIntoFirstWedge(engine::Vec2 position, float wedgeAngle);
    // Counter-clockwise about the origin.
    static engine::Vec2 Rotate(engine::Vec2 v, float radians);
    // The petals' alpha in a cycle of `length` seconds with `timeLeft` to go: up over the
    // first third, down over the rest, never below 0.
    static float CycleAlpha(float length, float timeLeft, float maxAlpha);
};

}  // namespace wenlo
