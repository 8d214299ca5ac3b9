/*
 * Works out the accelerations of one flock member. The Calculate methods first store directions
 * for the centres, the border, the repulsors, the neighbours and the attractors; CalculateForces
 * then scales them by the flock's parameters and modifiers into the forces list. Distances are
 * compared as squares, and most rules work in the flock's own coordinates, while the border uses
 * the canvas position. The stored directions persist between calls, so they must be refreshed
 * before the forces are built.
 */
#include "games/handson/bubbles/FlockingIndividual.h"

#include "games/handson/bubbles/FlockingAlgorithm.h"
#include "games/handson/bubbles/FlockingInfluencer.h"

namespace wenlo {

using engine::Vec2;

namespace {

// A quarter turn at the same length: (1, 0) becomes (0, 1).
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// The means of the three neighbour rules, gathered over the others or the attractors.
struct RuleSums {
    // Alignment adds up velocities, cohesion positions, and separation offsets from the
    // individual.
    Vec2 alignment, cohesion, separation;
    int alignmentCount = 0, cohesionCount = 0, separationCount = 0;

    // Cohesion holds positions, so the individual's own is taken off to get a way towards the
    // others. Separation holds offsets already and is negated to point away. A count of 0 gives a
    // zero direction and avoids dividing by it.
    void Directions(Vec2 own, Vec2& alignmentOut, Vec2& cohesionOut, Vec2& separationOut) const {
        alignmentOut = alignmentCount ? FlockingIndividual::Normalize(alignment / static_cast<float>(alignmentCount)) : Vec2{};
        cohesionOut =
            cohesionCount ? FlockingIndividual::Normalize(cohesion / static_cast<float>(cohesionCount) - own) : Vec2{};
        separationOut =
            separationCount ? FlockingIndividual::Normalize(-(separation / static_cast<float>(separationCount))) : Vec2{};
    }
};

}  // namespace

Vec2 FlockingIndividual::Normalize(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec2{};
}

void FlockingIndividual::Reserve(size_t centres, size_t repulsors) {
    // Later clears keep this capacity. One centre and two repulsors give forces room for 2 + 2 + 2
    // + 6 + 1 = 13 entries.
    gravityDirections.reserve(centres);
    rotationDirections.reserve(centres);
    repulsorDirections.reserve(repulsors);
    // Gravity and swirl per centre, each repulsor, the border twice, six rules and a push.
    forces.reserve(2 * centres + repulsors + 2 + 6 + 1);
}

void FlockingIndividual::DrawRandomDirection(const FlockingAlgorithm& flock) {
    const float x = flock.RandomUnit();
    const float y = flock.RandomUnit();
    // Without a generator both numbers are 0 and the direction stays zero.
    randomDirection = Normalize({x, y});
}

void FlockingIndividual::CalculateRandomDirection(const FlockingAlgorithm& flock, float dt) {
    // The timer is set afresh rather than topped up, and a randomTimer of 0 draws a new direction
    // on each call.
    randomTimer -= dt;
    if (randomTimer > 0) return;
    DrawRandomDirection(flock);
    randomTimer = flock.parameters.randomTimer;
}

void FlockingIndividual::CalculateGravityAndRotationDirections(const FlockingAlgorithm& flock) {
    gravityDirections.clear();
    rotationDirections.clear();
    const float R = flock.parameters.gravityDistance;
    for (Vec2 c : flock.rotationCentrePoints) {
        // There is no way towards a centre at the same point. With a gravity distance of 0 such a
        // centre would also pass the range test and divide 0 by 0.
        if (c == localPosition) continue;
        const float d2 = (c - localPosition).SqrLength();
        if (d2 > R * R) continue;
        // The pull is 1 close to the centre and fades to 0 at the edge: 350 units away with a
        // distance of 700 gives 1 - 0.25 = 0.75.
        const Vec2 g = Normalize(c - localPosition) * (1 - d2 / (R * R));
        gravityDirections.push_back(g);
        // The swirl is the same pull turned sideways, so it fades along with it and leads round
        // the centre.
        rotationDirections.push_back(Perpendicular(g));
    }
}

void FlockingIndividual::CalculateScreenDirection(const FlockingAlgorithm& flock, Vec2 screenSize) {
    screenDirection = {};
    const float s = flock.parameters.screenDistance;
    if (s == 0) return;
    const float W = screenSize.x, H = screenSize.y;
    // The push grows linearly into the zone and goes on growing past the border. With a zone of
    // 200 and a width of 750, x = 50 gives 0.75, x = 700 gives -0.75 and x = -100 gives 1.5. Where
    // the two zones overlap, the lower one wins.
    if (position.x < s) {
        screenDirection.x = (s - position.x) / s;
    } else if (position.x > W - s) {
        screenDirection.x = (W - s - position.x) / s;
    }
    if (position.y < s) {
        screenDirection.y = (s - position.y) / s;
    } else if (position.y > H - s) {
        screenDirection.y = (H - s - position.y) / s;
    }
}

void FlockingIndividual::CalculateRepulsors(const FlockingAlgorithm& flock) {
    repulsorDirections.clear();
    const float R = flock.parameters.repulsorDistance;
    if (R == 0) return;
    for (const FlockingInfluencer* repulsor : flock.repulsors) {
        if (!repulsor || !repulsor->IsActiveAndEnabled()) continue;
        // This is the position stored by UpdatePass1, so it is as old as the last pass 1. Its
        // length stays in the push: a repulsor at the flock's origin gives none, and one farther
        // out pushes harder.
        const Vec2 p = repulsor->GetFlockingPosition();
        const float d2 = (p - localPosition).SqrLength();
        if (d2 > R * R) continue;
        // The repulsor's own position from the flock's origin, not the way to it: the push
        // always runs outwards past it.
        repulsorDirections.push_back(p * (1 - d2 / (R * R)) * repulsor->force);
    }
}

void FlockingIndividual::CalculateNeighbours(const FlockingAlgorithm& flock) {
    const FlockingParameters& P = flock.parameters;
    const float alignment2 = P.alignmentDistance * P.alignmentDistance;
    const float separation2 = P.separationDistance * P.separationDistance;
    const float cohesion2 = P.cohesionDistance * P.cohesionDistance;
    RuleSums sums;
    const size_t count = flock.Count();
    for (size_t i = 0; i < count; ++i) {
        const FlockingIndividual& other = flock.individuals[i];
        // Told apart by address, so this must be a slot in the flock's own list and not a copy of
        // one.
        if (&other == this) continue;
        const float d2 = (other.localPosition - localPosition).SqrLength();
        // Alignment is counted separately, but separation shuts out cohesion. With the default
        // distances a neighbour at 100 aligns and separates, one at 250 aligns and coheres, and
        // one at 400 only coheres.
        if (d2 <= alignment2) {
            sums.alignment += other.velocity;
            ++sums.alignmentCount;
        }
        if (d2 <= separation2) {
            Vec2 point = other.localPosition;
            // Two at the same point part in a random direction.
            if (point == localPosition) point = localPosition + Vec2{flock.RandomUnit(), flock.RandomUnit()};
            // The offset points to the neighbour; Directions turns it round, so a neighbour on the
            // left pushes to the right.
            sums.separation += point - localPosition;
            ++sums.separationCount;
        } else if (d2 <= cohesion2 && other.localPosition != localPosition) {
            sums.cohesion += other.localPosition;
            ++sums.cohesionCount;
        }
    }
    sums.Directions(localPosition, alignmentDirection, cohesionDirection, separationDirection);
}

void FlockingIndividual::CalculateAttractors(const FlockingAlgorithm& flock) {
    const FlockingParameters& P = flock.parameters;
    const float alignment2 = P.attractorAlignmentDistance * P.attractorAlignmentDistance;
    const float separation2 = P.attractorSeparationDistance * P.attractorSeparationDistance;
    const float cohesion2 = P.attractorCohesionDistance * P.attractorCohesionDistance;
    RuleSums sums;
    for (const FlockingInfluencer* attractor : flock.attractors) {
        // The negated test also leaves out a force that is NaN.
        if (!attractor || !attractor->IsActiveAndEnabled() || !(attractor->force > 0)) continue;
        const Vec2 p = attractor->GetFlockingPosition();
        // Unlike a neighbour, an attractor at the same point is ignored, with no random parting.
        if (p == localPosition) continue;
        const float d2 = (p - localPosition).SqrLength();
        if (d2 <= alignment2) {
            sums.alignment += attractor->GetFlockingVelocity();
            ++sums.alignmentCount;
        }
        if (d2 <= separation2) {
            sums.separation += p - localPosition;
            ++sums.separationCount;
        } else if (d2 <= cohesion2) {
            sums.cohesion += p;
            ++sums.cohesionCount;
        }
    }
    sums.Directions(localPosition, attractorAlignmentDirection, attractorCohesionDirection,
                    attractorSeparationDirection);
}

// Adds to the list without clearing it, so the caller must clear first; CalculateInitialForce
// relies on this to keep its push in front.
void FlockingIndividual::CalculateForces(const FlockingAlgorithm& flock) {
    const FlockingParameters& P = flock.parameters;
    const FlockingModifiers& M = flock.modifiers;
    for (Vec2 g : gravityDirections) forces.push_back(g * P.gravityForce * M.gravityForce);
    // The random part has full length however weak the swirl is. At a randomness of 0.5, a swirl
    // of length 0.2 adds 0.1 and the random direction 0.5, so paths wander more near the edge.
    for (Vec2 r : rotationDirections)
        forces.push_back((r * (1 - P.randomness) + randomDirection * P.randomness) * P.rotationForce * M.rotationForce);
    for (Vec2 r : repulsorDirections) forces.push_back(r * P.repulsorForce * M.repulsorForce);
    if (!IsZero(screenDirection)) {
        // The border pushes inwards and along itself, so the flock slides round.
        forces.push_back(screenDirection * P.screenForce * M.screenForce);
        forces.push_back(Perpendicular(screenDirection) * P.screenForce * M.screenForce);
    }
    auto rule = [&](Vec2 direction, float force, float modifier) {
        if (!IsZero(direction)) forces.push_back(direction * force * modifier);
    };
    rule(alignmentDirection, P.alignmentForce, M.alignmentForce);
    rule(cohesionDirection, P.cohesionForce, M.cohesionForce);
    rule(separationDirection, P.separationForce, M.separationForce);
    rule(attractorAlignmentDirection, P.attractorAlignmentForce, M.attractorAlignmentForce);
    rule(attractorCohesionDirection, P.attractorCohesionForce, M.attractorCohesionForce);
    rule(attractorSeparationDirection, P.attractorSeparationForce, M.attractorSeparationForce);
}

void FlockingIndividual::CalculateInitialForce(const FlockingAlgorithm& flock) {
    const FlockingParameters& P = flock.parameters;
    // With an initial direction of zero the swirl alone decides the heading; with no centre in
    // reach either, only the random part is left.
    Vec2 direction = Normalize(P.initialDirection);
    for (Vec2 r : rotationDirections) direction += r;
    direction = Normalize(direction);
    forces.clear();
    // The outer Normalize gives the mix the full initialSpeed even when its two parts partly
    // cancel. If both are zero, there is no push.
    forces.push_back(Normalize(direction * (1 - P.randomness) + randomDirection * P.randomness) * P.initialSpeed);
    CalculateForces(flock);
}

}  // namespace wenlo
