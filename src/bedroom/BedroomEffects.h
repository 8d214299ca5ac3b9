#pragma once

namespace wenlo {

class BedroomBuilder;
class MoodManager;

// The room's light and air: the day's light shafts or the night's dusk over everything, the
// lamp's warm pool at night, the candle's flickering light, a glow that follows the mood's
// bloom, the dust motes, the mood veil and the very-good-mood celebration.
void BuildBedroomEffects(BedroomBuilder& room, MoodManager& moodManager);

}  // namespace wenlo
