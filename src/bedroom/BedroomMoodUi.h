#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class DefinitionManager;

// The mood bar's look (BedroomMoodBarLook) and the room's mood colours; the buttons' look is
// in BedroomButtonsLook.h.

// The mood bar's face, and its fill fitted to each step; call before the bar goes into the
// interface.
void DressMoodBar(engine::SceneObject& moodBar);

// The room's mood colours: the mood bar pulses to the colour of each new level.
void FillMoodDefinition(DefinitionManager& definitions);

}  // namespace wenlo
