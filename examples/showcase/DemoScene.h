#pragma once

namespace wenlo {

namespace engine {
class Scene;
}

// The engine's showcase (`wenlo --demo`): every UI control, an animation, particles, a line,
// curved text, a picture painted in code and a sound on every tap, over the demo art.
void BuildDemoScene(engine::Scene& scene);

}  // namespace wenlo
