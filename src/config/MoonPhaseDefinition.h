#pragma once
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodText.h"

namespace wenlo {

// One phase of the moon's cycle and what the reading says about it.
struct MoonPhaseDefinition {
    std::string phaseDefinitionID;
    OptionalConfigText config;
    std::string phaseTitle;
    std::vector<std::string> themes;
    MoodText phaseMoodText;
};

}  // namespace wenlo
