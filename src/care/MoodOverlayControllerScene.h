#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The veil over the room, "MoodOverlay": a warm light stretched over its parent that lets taps
// through.
std::unique_ptr<engine::SceneObject> BuildMoodOverlay();

}  // namespace wenlo
