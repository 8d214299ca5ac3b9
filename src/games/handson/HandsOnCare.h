#pragma once
#include <string>
#include <vector>

#include "config/CustomizationItemType.h"
#include "config/MoodLevel.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// What the hands-on games read of the care side: the companion's mood and level, the level's
// feedback boost, and the catalogue entries of their own looks.
class HandsOnCare {
public:
    struct Look {
        std::string id;
        std::string name;
        std::string description;
        engine::Sprite preview;
    };

    static float Mood();
    static MoodLevel CurrentMoodLevel();
    static float BoostMultiplier(MoodLevel level);
    // The shared feedback display, pulsing 1 and fading 0.25 a second, with `mood` shown.
    static void DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood);

    // Puts the looks into the customization catalogue once (entry 0 the default). Choosing one
    // stores its ID on the record of the care object `wenloObject`, where the game reads it.
    static void AddLooks(CustomizationItemType type, engine::SceneObject* wenloObject, const std::vector<Look>& looks);
};

}  // namespace wenlo
