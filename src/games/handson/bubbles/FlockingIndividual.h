#pragma once
#include <vector>

#include "platform/Math.h"

namespace wenlo {

class FlockingAlgorithm;

// One member of a flock: where its thing is, and the accelerations the rules give it this
// frame. Directions are zero when a rule has nothing to say.
class FlockingIndividual {
public:
    engine::Vec2 localPosition;
    // Canvas units, for the border.
    engine::Vec2 position;
    engine::Vec2 velocity;
    std::vector<engine::Vec2> forces;
    float randomTimer = 0;
    engine::Vec2 randomDirection;
    std::vector<engine::Vec2> gravityDirections;
    std::vector<engine::Vec2> rotationDirections;
    std::vector<engine::Vec2> repulsorDirections;
    engine::Vec2 screenDirection;
    engine::Vec2 attractorAlignmentDirection;
    engine::Vec2 attractorCohesionDirection;
    engine::Vec2 attractorSeparationDirection;
    engine::Vec2 alignmentDirection;
    engine::Vec2 cohesionDirection;
    engine::Vec2 separationDirection;

    // Room for every list of a flock with this many centres and repulsors, so that a running
    // flock never allocates.
    void Reserve(size_t centres, size_t repulsors);

    const std::vector<engine::Vec2>& GetForces() const { return forces; }
    bool HasAttractorAlignment() const { return !IsZero(attractorAlignmentDirection); }
    bool HasAttractorSeparation() const { return !IsZero(attractorSeparationDirection); }

    void CalculateRandomDirection(const FlockingAlgorithm& flock, float dt);
    void CalculateGravityAndRotationDirections(const FlockingAlgorithm& flock);
    void CalculateScreenDirection(const FlockingAlgorithm& flock, engine::Vec2 screenSize);
    void CalculateRepulsors(const FlockingAlgorithm& flock);
    void CalculateNeighbours(const FlockingAlgorithm& flock);
    void CalculateAttractors(const FlockingAlgorithm& flock);
    void CalculateForces(const FlockingAlgorithm& flock);
    // The push of a new individual, then the frame's forces.
    void CalculateInitialForce(const FlockingAlgorithm& flock);

    static bool IsZero(engine::Vec2 v) { return v.x == 0 && v.y == 0; }
    // A zero vector stays zero.
    static engine::Vec2 Normalize(engine::Vec2 v);
    void DrawRandomDirection(const FlockingAlgorithm& flock);
};

}  // namespace wenlo
