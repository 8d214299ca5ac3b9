#pragma once
#include <vector>

#include "games/handson/bubbles/FlockingIndividual.h"
#include "games/handson/bubbles/FlockingParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

class FlockingInfluencer;

// One flock. Its user drives it each frame in three passes: the influencers' positions, the
// individuals' positions and velocities, then every individual's forces. Individual i belongs
// to the user's thing i.
class FlockingAlgorithm : public engine::Component {
public:
    FlockingParameters parameters;
    FlockingModifiers modifiers;
    std::vector<engine::SceneObject*> rotationCentres;
    std::vector<FlockingInfluencer*> attractors;
    std::vector<FlockingInfluencer*> repulsors;
    // The first Count() are in use; the rest are kept with their lists for the next cycle.
    std::vector<FlockingIndividual> individuals;
    std::vector<engine::Vec2> rotationCentrePoints;
    // Canvas units: the border lies within this rectangle.
    engine::Vec2 screenSize{750, 1334};

    // Room for this many individuals, so that adding them never allocates.
    void Reserve(size_t count);
    void Initialize() { Clear(); }
    void Clear();
    FlockingIndividual& CreateIndividual(engine::Vec2 localPosition, engine::Vec2 position, engine::Vec2 velocity);
    FlockingIndividual& GetIndividual(size_t i) { return individuals[i]; }
    size_t Count() const { return count_; }

    void UpdatePass1();
    void UpdatePass2(FlockingIndividual& individual, engine::Vec2 localPosition, engine::Vec2 position,
                     engine::Vec2 velocity);
    void UpdatePass3(FlockingIndividual& individual, float dt);

    // The game's generator; null in a scene without services.
    engine::Random* RandomSource() const;
    // Uniform in [-1, 1].
    float RandomUnit() const;

private:
    size_t count_ = 0;
};

}  // namespace wenlo
