#pragma once

#include "platform/Math.h"

namespace wenlo {

// One flock's tuning. Distances are canvas units, forces canvas units per second squared.
struct FlockingParameters {
    float initialSpeed = 750;
    engine::Vec2 initialDirection{0, 0};
    // Share of the random direction mixed into the initial push and the swirl.
    float randomness = 0.5f;
    // Seconds between new random directions.
    float randomTimer = 5;
    float gravityDistance = 700;
    float rotationForce = 125;
    float gravityForce = 75;
    // 0 switches the repulsors off.
    float repulsorDistance = 700;
    float repulsorForce = 100;
    // Width of the border zone; 0 switches it off.
    float screenDistance = 200;
    float screenForce = 150;
    float alignmentDistance = 300;
    float alignmentForce = 15;
    float cohesionDistance = 500;
    float cohesionForce = 15;
    float separationDistance = 120;
    float separationForce = 67;
    float attractorAlignmentDistance = 300;
    float attractorAlignmentForce = 15;
    float attractorCohesionDistance = 500;
    float attractorCohesionForce = 15;
    float attractorSeparationDistance = 120;
    float attractorSeparationForce = 67;
};

// Multipliers on the forces for one frame.
struct FlockingModifiers {
    float rotationForce = 1;
    float gravityForce = 1;
    float repulsorForce = 1;
    float screenForce = 1;
    float alignmentForce = 1;
    float cohesionForce = 1;
    float separationForce = 1;
    float attractorAlignmentForce = 1;
    float attractorCohesionForce = 1;
    float attractorSeparationForce = 1;

    void Clear() { *this = FlockingModifiers{}; }
};

}  // namespace wenlo
