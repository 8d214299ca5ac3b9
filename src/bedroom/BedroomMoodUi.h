#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class DefinitionManager;

// The mood bar's face, and its fill fitted to each step; call before the bar goes into the
// interface.
void DressMoodBar(engine::SceneObject& moodBar);

// The room's mood colours: the mood bar pulses to the colour of each new level.
void FillMoodDefinition(DefinitionManager& definitions);

// The share button in the room's look, where the screen layout puts it: top right, under the
// menu button.
void StyleBedroomButtons(engine::SceneObject& ui);

// The debug console's toggle, small and quiet in the lower-left corner.
void StyleDebugConsole(engine::SceneObject& debugUi);

}  // namespace wenlo
