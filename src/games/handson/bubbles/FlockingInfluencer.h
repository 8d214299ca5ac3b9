#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

// An attractor or a repulsor of a flock. Its position is measured from the flock's origin.
class FlockingInfluencer : public engine::Component {
public:
    // Attractors count only while it is above 0; repulsors scale their push by it.
    float force = 1;
    // Length at most 1.
    engine::Vec2 flockingVelocity;
    engine::Vec2 flockingPosition;

    engine::Vec2 GetFlockingVelocity() const { return flockingVelocity; }
    // Scaled to length 1 when longer.
    void SetFlockingVelocity(engine::Vec2 v) { flockingVelocity = v.SqrLength() > 1 ? v.Normalized() : v; }
    engine::Vec2 GetFlockingPosition() const { return flockingPosition; }
    void SetFlockingPosition(engine::Vec2 p) { flockingPosition = p; }
};

}  // namespace wenlo
