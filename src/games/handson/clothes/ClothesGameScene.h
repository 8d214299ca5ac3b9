#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The pile of clothes: its floor layer, and the interaction layer with the host, the game, the
// board's parents, the trace line and the tile templates. Its wardrobes join the
// customization lists.
std::unique_ptr<engine::SceneObject> BuildClothesGame();

}  // namespace wenlo
