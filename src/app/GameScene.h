#pragma once

namespace wenlo {

namespace engine {
class Scene;
}

// Builds the whole game into a fresh scene: the managers, the bedroom and its overlays.
void BuildGameScene(engine::Scene& scene);

}  // namespace wenlo
