#pragma once
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodText.h"

namespace wenlo {

// The texts of one answer of the yes/no plant.
struct PlantReadingDefinition {
    std::string readingDefinitionID;
    OptionalConfigText config;
    // What a leaf may say for this answer.
    std::vector<std::string> readings;
    // The second line of the reading text, by mood level.
    MoodText readingMoodText;
};

}  // namespace wenlo
