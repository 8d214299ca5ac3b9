#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/MoodText.h"
#include "config/MoodValue.h"
#include "config/Tutorial.h"
#include "config/VariableDefinition.h"
#include "config/WenloObjectEffectDefinition.h"

namespace wenlo {

// How a care object chooses its effect index.
enum class Chooser : int32_t {
    // Always the first effect.
    Zero = 0,
    // A random effect, drawn anew when the selection is reset.
    Random = 1,
    // The index held in the object's state.
    Progression = 2,
};

const char* ToString(Chooser chooser);

// Everything parsed from a care object's texts.
struct ConfigValues {
    // Parsed and kept; the game does not show it.
    std::string displayName;
    // Seconds between two finished uses.
    float waitTimeBetweenUses = 0;
    // The object cannot be used at all.
    bool isWaiting = false;
    // Spoken when the object is tapped but cannot be used.
    MoodText waitText;
    // Chance (0..1) that such a tap tells a story instead.
    MoodValue waitStoryChance;
    Chooser chooser = Chooser::Zero;
    std::vector<WenloObjectEffectDefinition> effects;
    std::vector<VariableDefinition> variables;
    Tutorial introductionTutorial;
    Tutorial interactionTutorial;
    Tutorial midInteractionTutorial;
    Tutorial postInteractionTutorial;
    std::vector<Tutorial> storyTutorials;
};

}  // namespace wenlo
