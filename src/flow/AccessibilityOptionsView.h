#pragma once
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
}  // namespace engine

// The player's comfort settings as a block a settings page hosts, 500 x 560 around `position`:
// a slider for the music's volume and one for the sounds', the "Reduced motion" switch, the
// "Text size" button and the "Higher contrast" switch, each applied at once and saved.
engine::SceneObject* AddAccessibilityOptions(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace wenlo
