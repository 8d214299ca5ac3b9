#pragma once
#include <cstdint>

#include "config/JournalGameDefinition.h"

namespace wenlo {

// Lookups in the journal's definition; each answers the first match in list order.
class JournalGameDefinitionUtil {
public:
    // The scene's definition, or an empty one when there is no definition manager.
    static const JournalGameDefinition& Definition();

    static const JournalStrengthLevelDefinition* FindJournalStrengthLevelDefinition(StrengthLevel level);
    static const JournalStrengthLevelDefinition* FindJournalStrengthLevelDefinition(
        const JournalGameDefinition& definition, StrengthLevel level);
    // Only under the factor the strength belongs to.
    static const JournalStrengthPromptsDefinition* FindJournalStrengthPromptsDefinition(
        const JournalStrengthLevelDefinition& levelDefinition, StrengthType strength);
    // Opaque yellow when the factor has no colour.
    static engine::Color FindPromptColorForStrength(StrengthType strength);
    static engine::Color FindPromptColorForStrength(const JournalGameDefinition& definition, StrengthType strength);
    static const JournalStickerDefinition* FindStickerDefinitionForStrength(StrengthType strength);
    static const JournalStickerDefinition* FindStickerDefinitionForStrength(const JournalGameDefinition& definition,
                                                                            StrengthType strength);
    static const JournalStickerDefinition* FindStickerDefinitionByID(int32_t stickerId);
    static const JournalStickerDefinition* FindStickerDefinitionByID(const JournalGameDefinition& definition,
                                                                     int32_t stickerId);

    static constexpr engine::Color FALLBACK_PROMPT_COLOR{1, 235 / 255.0f, 4 / 255.0f, 1};
};

}  // namespace wenlo
