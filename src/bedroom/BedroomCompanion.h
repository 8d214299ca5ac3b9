#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}  // namespace engine

class BedroomBuilder;
class MoodManager;

// The companion on its bed: every pose of every mood level, handed to the mood manager, drawn
// between the bed and the duvet, in the player's chosen skin colour. Returns the object holding
// the poses, where the companion sits.
engine::SceneObject* BuildBedroomCompanion(BedroomBuilder& room, MoodManager& moodManager);

}  // namespace wenlo
