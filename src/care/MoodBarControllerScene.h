#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The mood bar, "MoodBar": 22 fill steps from empty to full, drawn from a picture made in
// memory, each with its own tap area. Place it in the top-level interface.
std::unique_ptr<engine::SceneObject> BuildMoodBar();

}  // namespace wenlo
