#pragma once
#include <cstdint>

#include "config/MoodLevel.h"

namespace wenlo {

// One value per mood level.
template <class T>
struct MoodValues {
    T veryGoodMoodValue = 0;
    T goodMoodValue = 0;
    T neutralMoodValue = 0;
    T badMoodValue = 0;
    T veryBadMoodValue = 0;

    // Unset and any value outside the five levels give the neutral entry.
    T& GetValue(MoodLevel level) {
        switch (NormalizedMoodLevel(level)) {
            case MoodLevel::VeryGoodMood: return veryGoodMoodValue;
            case MoodLevel::GoodMood: return goodMoodValue;
            case MoodLevel::BadMood: return badMoodValue;
            case MoodLevel::VeryBadMood: return veryBadMoodValue;
            default: return neutralMoodValue;
        }
    }
    const T& GetValue(MoodLevel level) const { return const_cast<MoodValues*>(this)->GetValue(level); }
};

using MoodValue = MoodValues<float>;

}  // namespace wenlo
