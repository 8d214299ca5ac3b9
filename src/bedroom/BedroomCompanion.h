#pragma once

namespace wenlo {

class BedroomBuilder;
class MoodManager;

// The companion on its bed: every pose of every mood level, handed to the mood manager, drawn
// between the bed and the duvet, in the player's chosen skin colour.
void BuildBedroomCompanion(BedroomBuilder& room, MoodManager& moodManager);

}  // namespace wenlo
