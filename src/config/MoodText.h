#pragma once
#include <string>
#include <vector>

#include "config/MoodLevel.h"

namespace wenlo {

// A list of lines per mood level.
struct MoodText {
    std::vector<std::string> veryGoodMoodText;
    std::vector<std::string> goodMoodText;
    std::vector<std::string> neutralMoodText;
    std::vector<std::string> badMoodText;
    std::vector<std::string> veryBadMoodText;

    // Unset and any value outside the five levels give the neutral list.
    std::vector<std::string>& GetText(MoodLevel level);
    const std::vector<std::string>& GetText(MoodLevel level) const;
};

}  // namespace wenlo
