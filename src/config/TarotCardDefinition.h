#pragma once
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodText.h"
#include "platform/Sprite.h"

namespace wenlo {

// One card of a deck. The texts come from its configuration; picture and title are scene data.
struct TarotCardDefinition {
    std::string cardDefinitionID;
    OptionalConfigText config;
    engine::Sprite cardSprite;
    // Shown in upper case.
    std::string cardTitle;
    std::vector<std::string> themes;
    std::vector<std::string> themesReversed;
    MoodText cardMoodText;
    MoodText cardMoodTextReversed;
};

}  // namespace wenlo
