#pragma once
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodText.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

// The books' word puzzle: its word packs, each a customization with its own phrases.
struct BooksGameDefinition {
    struct CustomizationDefinition {
        // A customization item ID of the word-pack type.
        std::string customizationID;
        engine::Color background = engine::Color::White();
        // The two pictures of the mood feedback display.
        engine::Sprite mood;
        engine::Sprite boostMood;
        OptionalConfigText config;
        // Filled by ParseConfig.
        MoodText phraseMoodText;
    };

    // One mood level's list while a pack is parsed.
    struct PhraseBucket {
        std::vector<std::string>* list = nullptr;
        const char* type = "";
    };

    // Longest row of the puzzle, in characters.
    static constexpr int ROW_LENGTH = 12;

    // In menu order.
    std::vector<CustomizationDefinition> customization;

    // Parses every pack in list order. A pack that fails its checks keeps the phrases that
    // passed and the loading goes on, so this never stops the definitions.
    bool Initialize();
    // False when the pack failed its checks; every fault is logged.
    static bool ParseConfig(CustomizationDefinition& pack);
};

}  // namespace wenlo
