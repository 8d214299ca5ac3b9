#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "config/TarotCardDefinition.h"

namespace wenlo {

// The decks of the daily card, one per look, in the order of the customization list.
struct TarotGameDefinition {
    struct CustomizationDefinition {
        // A customization item ID of the deck type.
        std::string customizationID;
        engine::Sprite cardBack;
        engine::Color cardBackColor = engine::Color::Black();
        engine::Sprite cardBackImage;
        engine::Color cardBackImageColor = engine::Color::White();
        std::vector<TarotCardDefinition> cardDefinitions;
    };

    std::vector<CustomizationDefinition> customization;

    // The shipped looks, without cards: the content manifest adds the same cards to each.
    static std::vector<CustomizationDefinition> ShippedDecks();
    // Appends the card to every deck, with the deck's picture of it.
    void AddCardToEveryDeck(const std::string& cardDefinitionID, const std::string& cardTitle,
                            const OptionalConfigText& config);

    // Parses every card of every deck, decks and cards in list order. False when a text held
    // a fault (each is logged; parsing goes on, so one bad card costs only its own lines).
    bool Initialize();
    // Nothing is read without a text. False when a "CardDirection" value is not a whole number:
    // that line is logged and skipped, and the mood lines after it keep the earlier target.
    static bool ParseConfig(TarotCardDefinition& cardDef);
    // Whether two decks' cards are the same card read from the same text.
    static bool SameText(const TarotCardDefinition& a, const TarotCardDefinition& b);
    // The parsed texts of one card given to another.
    static void CopyTexts(const TarotCardDefinition& from, TarotCardDefinition& to);
};

}  // namespace wenlo
