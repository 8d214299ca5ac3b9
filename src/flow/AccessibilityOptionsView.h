#pragma once
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
}  // namespace engine

// The player's comfort settings as a small cream panel a settings page can host: a slider for
// the music's volume and one for the sounds', each applied at once and saved. Returns the panel.
engine::SceneObject* AddAccessibilityOptions(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace wenlo
