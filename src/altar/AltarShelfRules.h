#pragma once
#include <vector>

#include "platform/Math.h"

namespace wenlo {

// The shelf's simple physics, in the local space of the things (x = 0 is the shelf's middle).
class AltarShelfRules {
public:
    // A shelf board: the y of its top and its full width, centred on x = 0.
    struct Shelf {
        float top = 0;
        float width = 0;
    };

    // The height a thing at `x` whose bottom is at `bottom` comes to rest on: the top of the
    // highest board under it that is wide enough for its x, or the floor.
    static float CalculateShelfHeight(const std::vector<Shelf>& shelves, float floor, float x, float bottom);

    // The next speed (units per second) towards a point `distance` away: one `maxAcceleration`
    // faster than before, never past the point within the frame and never above `maxSpeed`.
    static float NextSpeed(float speed, float distance, float dt, float maxAcceleration, float maxSpeed);

    // One frame's move from `position` towards `target` at `speed`; no move at all (never a NaN)
    // for a point within 0.1, a zero or broken frame time or a broken position.
    static engine::Vec2 Step(engine::Vec2 position, engine::Vec2 target, float& speed, float dt, float maxAcceleration, float maxSpeed);
};

}  // namespace wenlo
