#pragma once
#include "config/Palette.h"
#include "config/MoodLevel.h"

namespace wenlo {

// One value per mood level.
struct MoodPalette {
    Palette veryGoodMoodPalette;
    Palette goodMoodPalette;
    Palette neutralMoodPalette;
    Palette badMoodPalette;
    Palette veryBadMoodPalette;

    // Unset and any value outside the five levels give the neutral entry.
    Palette& GetPalette(MoodLevel level) {
        switch (NormalizedMoodLevel(level)) {
            case MoodLevel::VeryGoodMood: return veryGoodMoodPalette;
            case MoodLevel::GoodMood: return goodMoodPalette;
            case MoodLevel::BadMood: return badMoodPalette;
            case MoodLevel::VeryBadMood: return veryBadMoodPalette;
            default: return neutralMoodPalette;
        }
    }
    const Palette& GetPalette(MoodLevel level) const { return const_cast<MoodPalette*>(this)->GetPalette(level); }
};

}  // namespace wenlo
