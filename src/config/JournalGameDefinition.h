#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodText.h"
#include "config/StrengthType.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

struct JournalPromptDefinition {
    // The prompt text; it doubles as the prompt's identifier in the save.
    std::string prompt;
};

struct JournalStrengthPromptsDefinition {
    StrengthType strengthType = StrengthType::Undefined;
    std::vector<JournalPromptDefinition> prompts;
};

struct JournalStrengthFactorDefinition {
    StrengthFactor strengthFactor = StrengthFactor::Wisdom;
    std::vector<JournalStrengthPromptsDefinition> strengthPrompts;
    // Read from the texts; nothing shows them yet.
    MoodText moodText;
};

// One narrative level: its prompts, by factor and strength, parsed from its text.
struct JournalStrengthLevelDefinition {
    std::string strengthLevelDefinitionID;
    OptionalConfigText config;
    StrengthLevel strengthLevel = StrengthLevel::Safety;
    std::vector<JournalStrengthFactorDefinition> factorDefinitions;
};

struct JournalStrengthFactorColorDefinition {
    StrengthFactor strengthFactor = StrengthFactor::Wisdom;
    engine::Color color = engine::Color::Clear();
};

struct JournalStickerDefinition {
    int32_t stickerId = 0;
    StrengthType strength = StrengthType::Undefined;
    engine::Sprite sprite;
    // The outline, for the page's watermark and the note's emblem.
    engine::Sprite spriteLineArt;
    // Tinted with the player's skin colour (only sticker 8 has one).
    engine::Sprite colorLayer;
    engine::Sprite brightenLayer;
};

struct JournalGameDefinition {
    std::vector<JournalStrengthFactorColorDefinition> factorColorDefinitions;
    std::vector<JournalStrengthLevelDefinition> levelDefinitions;
    std::vector<JournalStickerDefinition> stickerDefinitions;

    // The shipped scene data: one level per narrative level (texts still to load), the factor
    // colours and one sticker per strength.
    static JournalGameDefinition Shipped();
    // The text of each shipped level, under the content folder.
    static std::string LevelConfigPath(StrengthLevel level);

    // Parses every level's text, in list order.
    void Initialize();
    // Nothing is read without a text. Lines out of order are skipped; unknown factor names
    // give `Wisdom`, unknown strength names keep the previous strength.
    static void ParseConfig(JournalStrengthLevelDefinition& levelDef);

    // The name a level text uses for a strength or a factor; false when it names none.
    static bool ParseStrengthName(std::string_view name, StrengthType& out);
    static bool ParseFactorName(std::string_view name, StrengthFactor& out);
};

}  // namespace wenlo
