/*
 * Answers lookups in the journal's definition by walking its lists from the front, with no index
 * or cache. The short overloads fetch the definition through Definition() and hand it to the
 * overload that takes one, so both follow the same rules. The pointers returned lead into the
 * definition's own lists: callers must not delete them, and they go stale if those lists change. A
 * failed pointer lookup gives null, while the colour lookup falls back to a fixed colour.
 */
#include "journal/JournalGameDefinitionUtil.h"

#include "config/CompanionStrengthUtil.h"
#include "config/DefinitionManager.h"

namespace wenlo {

const JournalGameDefinition& JournalGameDefinitionUtil::Definition() {
    // Static because the function returns a reference; a plain local would be gone before the
    // caller could use it.
    static const JournalGameDefinition empty;
    const DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? definitions->interactionDefinitions.journalGameDefinition : empty;
}

const JournalStrengthLevelDefinition* JournalGameDefinitionUtil::FindJournalStrengthLevelDefinition(
    StrengthLevel level) {
    return FindJournalStrengthLevelDefinition(Definition(), level);
}

const JournalStrengthLevelDefinition* JournalGameDefinitionUtil::FindJournalStrengthLevelDefinition(
    const JournalGameDefinition& definition, StrengthLevel level) {
    // Bound by reference, so the address returned is that of the list's element and not of a loop
    // copy.
    for (const JournalStrengthLevelDefinition& def : definition.levelDefinitions)
        if (def.strengthLevel == level) return &def;
    return nullptr;
}

const JournalStrengthPromptsDefinition* JournalGameDefinitionUtil::FindJournalStrengthPromptsDefinition(
    const JournalStrengthLevelDefinition& levelDefinition, StrengthType strength) {
    const StrengthFactor factor = CompanionStrengthUtil::GetFactor(strength);
    for (const JournalStrengthFactorDefinition& factorDef : levelDefinition.factorDefinitions) {
        if (factorDef.strengthFactor != factor) continue;
        for (const JournalStrengthPromptsDefinition& set : factorDef.strengthPrompts)
            if (set.strengthType == strength) return &set;
        // The first group with this factor settles the search. If a later group repeats the factor
        // and it alone holds the strength, the answer is still null.
        return nullptr;
    }
    return nullptr;
}

engine::Color JournalGameDefinitionUtil::FindPromptColorForStrength(StrengthType strength) {
    return FindPromptColorForStrength(Definition(), strength);
}

engine::Color JournalGameDefinitionUtil::FindPromptColorForStrength(const JournalGameDefinition& definition,
                                                                    StrengthType strength) {
    // Colours are kept per factor, so strengths that share a factor share a colour.
    const StrengthFactor factor = CompanionStrengthUtil::GetFactor(strength);
    for (const JournalStrengthFactorColorDefinition& def : definition.factorColorDefinitions)
        if (def.strengthFactor == factor) return def.color;
    return FALLBACK_PROMPT_COLOR;
}

const JournalStickerDefinition* JournalGameDefinitionUtil::FindStickerDefinitionForStrength(StrengthType strength) {
    return FindStickerDefinitionForStrength(Definition(), strength);
}

const JournalStickerDefinition* JournalGameDefinitionUtil::FindStickerDefinitionForStrength(
    const JournalGameDefinition& definition, StrengthType strength) {
    for (const JournalStickerDefinition& def : definition.stickerDefinitions)
        if (def.strength == strength) return &def;
    return nullptr;
}

const JournalStickerDefinition* JournalGameDefinitionUtil::FindStickerDefinitionByID(int32_t stickerId) {
    return FindStickerDefinitionByID(Definition(), stickerId);
}

const JournalStickerDefinition* JournalGameDefinitionUtil::FindStickerDefinitionByID(
    const JournalGameDefinition& definition, int32_t stickerId) {
    for (const JournalStickerDefinition& def : definition.stickerDefinitions)
        if (def.stickerId == stickerId) return &def;
    return nullptr;
}

}  // namespace wenlo
