#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The breathing plant: a dusk backdrop whose aura grows with the breaths and a glow behind the
// plant, and above them the plant ("PlantBreathePlant"), the three phase words and a
// full-screen tap area ("PlantBreatheTapArea"). The paces and words come from the shipped
// text; the looks are added to the customization catalogue.
std::unique_ptr<engine::SceneObject> BuildPlantBreatheGame();

}  // namespace wenlo
