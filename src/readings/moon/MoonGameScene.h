#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The night sky: background with stars, the moon with its glow, and the clouds' sky, run by the
// mini-game host.
std::unique_ptr<engine::SceneObject> BuildMoonGame();

}  // namespace wenlo
