/*
 * Works out where a thing rests and how far it moves in a frame, keeping no state: the caller
 * holds the speed that Step updates.
 */
#include "altar/AltarShelfRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wenlo {

float AltarShelfRules::CalculateShelfHeight(const std::vector<Shelf>& shelves, float floor, float x, float bottom) {
    float rest = floor;
    for (const Shelf& shelf : shelves) {
        // A board reaches half its width either side: width 400 holds x = 200 but not 201.
        if (shelf.width < 2 * std::fabs(x)) continue;
        // The 0.1 of slack keeps a thing resting slightly below the top on its board.
        if (shelf.top > rest && shelf.top <= bottom + 0.1f) rest = shelf.top;
    }
    return rest;
}

float AltarShelfRules::NextSpeed(float speed, float distance, float dt, float maxAcceleration, float maxSpeed) {
    // Caps the move at the remaining distance: 2 units in 0.02 s allow at most 100.
    const float noFurther = dt > 0 ? distance / dt : std::numeric_limits<float>::max();
    return std::max(0.f, std::min({speed + maxAcceleration, noFurther, maxSpeed}));
}

engine::Vec2 AltarShelfRules::Step(engine::Vec2 position, engine::Vec2 target, float& speed, float dt, float maxAcceleration, float maxSpeed) {
    if (!(dt > 0) || !std::isfinite(dt)) return position;
    const engine::Vec2 d = target - position;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (!std::isfinite(distance) || distance <= 0.1f) return position;
    speed = NextSpeed(speed, distance, dt, maxAcceleration, maxSpeed);
    const float move = speed * dt;
    return {position.x + d.x / distance * move, position.y + d.y / distance * move};
}

}  // namespace wenlo
