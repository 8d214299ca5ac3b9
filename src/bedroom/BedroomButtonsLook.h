#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

// The share button in the room's look, where the screen layout puts it: top right, under the
// menu button.
void StyleBedroomButtons(engine::SceneObject& ui);

// The debug console's toggle, small and quiet in the lower-left corner.
void StyleDebugConsole(engine::SceneObject& debugUi);

}  // namespace wenlo
