#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class DefinitionManager;
class GameFlowManager;

// The mood bar's face, and its fill fitted to each step; call before the bar goes into the
// interface.
void DressMoodBar(engine::SceneObject& moodBar);

// The room's mood colours: the mood bar pulses to the colour of each new level.
void FillMoodDefinition(DefinitionManager& definitions);

// The menu and share buttons in the room's look and where the screen layout puts them: the
// menu button top right, the share button under it.
void StyleBedroomButtons(engine::SceneObject& ui, GameFlowManager& flow);

// The debug console's toggle, small and quiet in the lower-left corner.
void StyleDebugConsole(engine::SceneObject& debugUi);

}  // namespace wenlo
