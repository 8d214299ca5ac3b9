/*
 * Holds one flock's individuals and feeds them the frame's positions. Pass 1 copies the centres
 * and influencers, pass 2 stores an individual's place and velocity, and pass 3 turns these into
 * forces. Pass 2 must be done for the whole flock before pass 3 starts, because neighbours read
 * each other's stored values.
 */
#include "games/handson/bubbles/FlockingAlgorithm.h"

#include "games/handson/bubbles/FlockingInfluencer.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"

namespace wenlo {

void FlockingAlgorithm::Reserve(size_t count) {
    // The centres and repulsors must be filled in before this call, since the slots' lists are
    // sized from them.
    rotationCentrePoints.reserve(rotationCentres.size());
    while (individuals.size() < count) individuals.emplace_back().Reserve(rotationCentres.size(), repulsors.size());
}

void FlockingAlgorithm::Clear() {
    // The slots stay for reuse. With the centre points gone, an individual created before the next
    // pass 1 gets no gravity or swirl.
    count_ = 0;
    rotationCentrePoints.clear();
}

engine::Random* FlockingAlgorithm::RandomSource() const { return engine::Services::Current().random; }

float FlockingAlgorithm::RandomUnit() const {
    engine::Random* random = RandomSource();
    return random ? random->Range(-1.0f, 1.0f) : 0.0f;
}

// The returned reference holds only until individuals grows again, as growing may move the slots.
FlockingIndividual& FlockingAlgorithm::CreateIndividual(engine::Vec2 localPosition, engine::Vec2 position,
                                                        engine::Vec2 velocity) {
    // A slot kept from an earlier cycle is used again with its lists.
    if (count_ == individuals.size()) individuals.emplace_back().Reserve(rotationCentres.size(), repulsors.size());
    FlockingIndividual& individual = individuals[count_++];
    individual.localPosition = localPosition;
    individual.position = position;
    individual.velocity = velocity;
    // At 0 the first pass 3 draws a new direction, so the one drawn below serves the initial push.
    individual.randomTimer = 0;
    // A reused slot forgets what its last owner was told.
    individual.repulsorDirections.clear();
    individual.screenDirection = individual.alignmentDirection = individual.cohesionDirection = {};
    individual.separationDirection = individual.attractorAlignmentDirection = {};
    individual.attractorCohesionDirection = individual.attractorSeparationDirection = {};
    // The order matters: the initial push mixes the random direction with the swirl found here.
    individual.DrawRandomDirection(*this);
    individual.CalculateGravityAndRotationDirections(*this);
    individual.CalculateInitialForce(*this);
    return individual;
}

void FlockingAlgorithm::UpdatePass1() {
    rotationCentrePoints.clear();
    for (const engine::SceneObject* centre : rotationCentres)
        if (centre) rotationCentrePoints.push_back(centre->Transform().anchoredPosition);
    for (auto* list : {&attractors, &repulsors})
        for (FlockingInfluencer* influencer : *list)
            if (influencer) influencer->SetFlockingPosition(influencer->Owner()->Transform().anchoredPosition);
}

void FlockingAlgorithm::UpdatePass2(FlockingIndividual& individual, engine::Vec2 localPosition, engine::Vec2 position,
                                    engine::Vec2 velocity) {
    individual.localPosition = localPosition;
    individual.position = position;
    individual.velocity = velocity;
}

void FlockingAlgorithm::UpdatePass3(FlockingIndividual& individual, float dt) {
    individual.CalculateRandomDirection(*this, dt);
    individual.CalculateGravityAndRotationDirections(*this);
    individual.CalculateScreenDirection(*this, screenSize);
    individual.CalculateRepulsors(*this);
    individual.CalculateNeighbours(*this);
    individual.CalculateAttractors(*this);
    // This also drops the initial push, which therefore acts only until the first pass 3.
    individual.forces.clear();
    individual.CalculateForces(*this);
}

}  // namespace wenlo
