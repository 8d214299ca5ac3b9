#pragma once
#include "platform/Math.h"
#include "config/MoodLevel.h"

namespace wenlo {

// One value per mood level.
struct MoodColor {
    engine::Color veryGoodMoodColor;
    engine::Color goodMoodColor;
    engine::Color neutralMoodColor;
    engine::Color badMoodColor;
    engine::Color veryBadMoodColor;

    // Unset and any value outside the five levels give the neutral entry.
    engine::Color& GetColor(MoodLevel level) {
        switch (NormalizedMoodLevel(level)) {
            case MoodLevel::VeryGoodMood: return veryGoodMoodColor;
            case MoodLevel::GoodMood: return goodMoodColor;
            case MoodLevel::BadMood: return badMoodColor;
            case MoodLevel::VeryBadMood: return veryBadMoodColor;
            default: return neutralMoodColor;
        }
    }
    const engine::Color& GetColor(MoodLevel level) const { return const_cast<MoodColor*>(this)->GetColor(level); }
};

}  // namespace wenlo
