#pragma once
#include "platform/Sprite.h"
#include "config/MoodLevel.h"

namespace wenlo {

// One value per mood level.
struct MoodSprite {
    engine::Sprite veryGoodMoodSprite;
    engine::Sprite goodMoodSprite;
    engine::Sprite neutralMoodSprite;
    engine::Sprite badMoodSprite;
    engine::Sprite veryBadMoodSprite;

    // Unset and any value outside the five levels give the neutral entry.
    engine::Sprite& GetSprite(MoodLevel level) {
        switch (NormalizedMoodLevel(level)) {
            case MoodLevel::VeryGoodMood: return veryGoodMoodSprite;
            case MoodLevel::GoodMood: return goodMoodSprite;
            case MoodLevel::BadMood: return badMoodSprite;
            case MoodLevel::VeryBadMood: return veryBadMoodSprite;
            default: return neutralMoodSprite;
        }
    }
    const engine::Sprite& GetSprite(MoodLevel level) const { return const_cast<MoodSprite*>(this)->GetSprite(level); }
};

}  // namespace wenlo
