#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The cat's mini-game: its background layer, and the interaction layer with the host, the game
// and the cat's face in animatable parts. Its looks join the customization lists.
std::unique_ptr<engine::SceneObject> BuildCatGame();

}  // namespace wenlo
