#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The candle's scene: a dusky backdrop layer and the interaction layer holding the host, the
// candle with its glow, flame and text, and the two text buttons. The looks come from the
// catalogue's glow and wax rows, in the same order.
std::unique_ptr<engine::SceneObject> BuildCandleGame();

}  // namespace wenlo
