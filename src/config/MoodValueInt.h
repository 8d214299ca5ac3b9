#pragma once
#include <cstdint>
#include "config/MoodLevel.h"

namespace wenlo {

// One value per mood level.
struct MoodValueInt {
    int32_t veryGoodMoodValue = 0;
    int32_t goodMoodValue = 0;
    int32_t neutralMoodValue = 0;
    int32_t badMoodValue = 0;
    int32_t veryBadMoodValue = 0;

    // Unset and any value outside the five levels give the neutral entry.
    int32_t& GetValue(MoodLevel level) {
        switch (NormalizedMoodLevel(level)) {
            case MoodLevel::VeryGoodMood: return veryGoodMoodValue;
            case MoodLevel::GoodMood: return goodMoodValue;
            case MoodLevel::BadMood: return badMoodValue;
            case MoodLevel::VeryBadMood: return veryBadMoodValue;
            default: return neutralMoodValue;
        }
    }
    const int32_t& GetValue(MoodLevel level) const { return const_cast<MoodValueInt*>(this)->GetValue(level); }
};

}  // namespace wenlo
