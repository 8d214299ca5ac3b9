#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The mood bar, "MoodBar": a glass tube with 22 fill steps from empty to full, each showing the
// lower part of the fill picture ("MoodBarFill") and having its own tap area. Place it in the
// top-level interface. The fill's rectangle keeps the height it is built with; the room's
// interface fits it to each step's picture.
std::unique_ptr<engine::SceneObject> BuildMoodBar();

}  // namespace wenlo
