#pragma once
#include <vector>

#include "config/MoodColor.h"
#include "config/MoodValue.h"
#include "platform/Math.h"

namespace wenlo {

// Colours of the room's mood presentation. Only `mood` is read by the game.
struct MoodParameterSet {
    engine::Color background;
    engine::Color foreground;
    // The mood bar's colour per level.
    MoodColor mood;
    MoodColor moodIncrease;
    MoodColor moodDecrease;
};

// A record of the scene data that no rule reads.
struct MoodCondition {
    float minValue = 0;
    float maxValue = 0;
};

// How the room shows the mood; scene data, no configuration text.
struct MoodDefinition {
    // The saved MoodState.currentMoodParameterSet selects one.
    std::vector<MoodParameterSet> moodParameterSets;
    // Scales the mini-games' boost image and the breathing plant's glow per level.
    MoodValue boostAlphaMultiplier;
};

}  // namespace wenlo
