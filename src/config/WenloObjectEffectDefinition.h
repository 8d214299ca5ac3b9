#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/MoodLevel.h"
#include "platform/Sprite.h"

namespace wenlo {

// One effect a care object can have on the mood, with the lines spoken after a use.
struct WenloObjectEffectDefinition {
    std::string name;
    // Scale of the mood change of a full use.
    float strength = 1;
    // Weight (0..1) of the random part in the repeat count.
    float randomFactor = 0;
    // Recent uses over which the effect fades out.
    int32_t numEffectiveUses = 5;
    // Seconds; a use counts as recent for twice this time.
    float timeEffectiveUses = 5;
    // Parsed and kept; no rule reads it.
    int32_t usesToNextUpgrade = 0;
    // The mini-game's line may stay silent so that it can be played again at once.
    bool canRepeat = false;
    std::vector<std::string> veryGoodMoodText;
    std::vector<std::string> goodMoodText;
    std::vector<std::string> neutralMoodText;
    std::vector<std::string> badMoodText;
    std::vector<std::string> veryBadMoodText;
    // A slot the game neither fills nor reads.
    engine::Sprite image;

    // The lines for the mood level after a use; Unset and unknown levels give the neutral list.
    const std::vector<std::string>& GetText(MoodLevel level) const;
};

}  // namespace wenlo
