#pragma once
#include <memory>

#include "games/handson/massager/MassagerGameDefinition.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// The massager's scenes, shapes, brush and tuning.
const MassagerGameDefinition& MassagerDefinition();

// The massager's mini-game: a scene picture behind, the layer beneath, the layer that is wiped,
// the particles, and a white flash over it all.
std::unique_ptr<engine::SceneObject> BuildMassagerGame();

}  // namespace wenlo
