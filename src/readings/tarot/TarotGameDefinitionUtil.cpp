/*
 * Finds a tarot card's definition by walking decks and cards in stored order and comparing string
 * hashes. The lookups without a definition fetch the current one and forward to the overloads that
 * take one; these pick the deck, by index or by hashed ID, and share one helper for the card
 * search. Null covers a missing manager, deck or card alike. Results point into the definition
 * itself, so they must not outlive it or a change to its lists.
 */
#include "readings/tarot/TarotGameDefinitionUtil.h"

#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "config/TarotGameDefinition.h"

namespace wenlo {

namespace {

const TarotCardDefinition* FindInDeck(const TarotGameDefinition::CustomizationDefinition& deck,
                                      int32_t cardDefinitionID) {
    // The loop variable is a reference, so the address returned is that of the deck's own element,
    // not of a copy.
    for (const TarotCardDefinition& card : deck.cardDefinitions)
        if (StringHash(card.cardDefinitionID) == cardDefinitionID) return &card;
    return nullptr;
}

}  // namespace

const TarotGameDefinition* TarotGameDefinitionUtil::Current() {
    const DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->interactionDefinitions.tarotGameDefinition : nullptr;
}

const TarotCardDefinition* TarotGameDefinitionUtil::FindCardDefinitionByCustomizationIndex(int customizationIndex,
                                                                                          int32_t cardDefinitionID) {
    const TarotGameDefinition* definition = Current();
    return definition ? FindCardDefinitionByCustomizationIndex(*definition, customizationIndex, cardDefinitionID)
                      : nullptr;
}

const TarotCardDefinition* TarotGameDefinitionUtil::FindCardDefinitionByCustomizationID(int32_t customizationID,
                                                                                       int32_t cardDefinitionID) {
    const TarotGameDefinition* definition = Current();
    return definition ? FindCardDefinitionByCustomizationID(*definition, customizationID, cardDefinitionID) : nullptr;
}

const TarotCardDefinition* TarotGameDefinitionUtil::FindCardDefinitionByCustomizationIndex(
    const TarotGameDefinition& definition, int customizationIndex, int32_t cardDefinitionID) {
    // With two decks, 0 and 1 pass while -1 and 2 give null; an empty deck list rejects every
    // index.
    if (customizationIndex < 0 || static_cast<size_t>(customizationIndex) >= definition.customization.size())
        return nullptr;
    return FindInDeck(definition.customization[static_cast<size_t>(customizationIndex)], cardDefinitionID);
}

const TarotCardDefinition* TarotGameDefinitionUtil::FindCardDefinitionByCustomizationID(
    const TarotGameDefinition& definition, int32_t customizationID, int32_t cardDefinitionID) {
    // The first matching deck settles the result: if it lacks the card, later decks are not
    // searched.
    for (const auto& deck : definition.customization)
        if (StringHash(deck.customizationID) == customizationID) return FindInDeck(deck, cardDefinitionID);
    return nullptr;
}

}  // namespace wenlo
