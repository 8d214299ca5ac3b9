#pragma once
#include "config/MoodLevel.h"

namespace wenlo {

// One value per mood level.
struct MoodValue {
    float veryGoodMoodValue = 0;
    float goodMoodValue = 0;
    float neutralMoodValue = 0;
    float badMoodValue = 0;
    float veryBadMoodValue = 0;

    // Unset and any value outside the five levels give the neutral entry.
    float& GetValue(MoodLevel level) {
        switch (NormalizedMoodLevel(level)) {
            case MoodLevel::VeryGoodMood: return veryGoodMoodValue;
            case MoodLevel::GoodMood: return goodMoodValue;
            case MoodLevel::BadMood: return badMoodValue;
            case MoodLevel::VeryBadMood: return veryBadMoodValue;
            default: return neutralMoodValue;
        }
    }
    const float& GetValue(MoodLevel level) const { return const_cast<MoodValue*>(this)->GetValue(level); }
};

}  // namespace wenlo
