#include "config/TarotGameDefinition.h"

#include "config/ConfigLines.h"
#include "platform/Log.h"

namespace wenlo {

namespace {

struct DeckLook {
    const char* customizationID;
    unsigned backColor;
    unsigned backImageColor;
};

// Entry 0 is the default look. Every deck holds the same cards.
constexpr DeckLook DECK_LOOKS[] = {
    {"nightgarden", 0xFFFFFF, 0xF8DC97},
    {"sunrise", 0xFFFFFF, 0xFFF9EF},
};

std::vector<std::string>* MoodList(MoodText& text, std::string_view key) {
    if (key == "VeryGoodMoodText") return &text.veryGoodMoodText;
    if (key == "GoodMoodText") return &text.goodMoodText;
    if (key == "NeutralMoodText") return &text.neutralMoodText;
    if (key == "BadMoodText") return &text.badMoodText;
    if (key == "VeryBadMoodText") return &text.veryBadMoodText;
    return nullptr;
}

}  // namespace

std::vector<TarotGameDefinition::CustomizationDefinition> TarotGameDefinition::ShippedDecks() {
    std::vector<CustomizationDefinition> decks;
    for (const DeckLook& look : DECK_LOOKS) {
        CustomizationDefinition& deck = decks.emplace_back();
        deck.customizationID = look.customizationID;
        const std::string folder = std::string("tarot/") + look.customizationID + "/";
        deck.cardBack = engine::Sprite::Named(folder + "back");
        deck.cardBackColor = engine::Color::Hex(look.backColor);
        deck.cardBackImage = engine::Sprite::Named(folder + "back_image");
        deck.cardBackImageColor = engine::Color::Hex(look.backImageColor);
    }
    return decks;
}

void TarotGameDefinition::AddCardToEveryDeck(const std::string& cardDefinitionID, const std::string& cardTitle,
                                             const OptionalConfigText& config) {
    for (CustomizationDefinition& deck : customization) {
        TarotCardDefinition& card = deck.cardDefinitions.emplace_back();
        card.cardDefinitionID = cardDefinitionID;
        card.cardTitle = cardTitle;
        card.config = config;
        card.cardSprite = engine::Sprite::Named("tarot/" + deck.customizationID + "/" + cardDefinitionID);
    }
}

bool TarotGameDefinition::Initialize() {
    bool ok = true;
    for (CustomizationDefinition& deck : customization)
        for (TarotCardDefinition& card : deck.cardDefinitions) ok = ParseConfig(card) && ok;
    return ok;
}

bool TarotGameDefinition::ParseConfig(TarotCardDefinition& cardDef) {
    if (!cardDef.config) return true;
    ConfigValueReader reader(*cardDef.config);
    // Mood lines wait for the first direction.
    MoodText* target = nullptr;
    for (const ConfigLine& line : SplitConfigLines(cardDef.config->text)) {
        const std::string value(line.value);
        if (line.key == "Themes") {
            cardDef.themes.push_back(value);
        } else if (line.key == "ThemesReversed") {
            cardDef.themesReversed.push_back(value);
        } else if (line.key == "CardDirection") {
            int32_t direction = 0;
            if (!ParseConfigInt(line.value, direction)) {
                reader.Fault(line, "an unreadable whole number");
                continue;
            }
            target = direction < 0 ? &cardDef.cardMoodTextReversed : &cardDef.cardMoodText;
        } else if (MoodText scratch; MoodList(scratch, line.key)) {
            // A mood line before any direction has nowhere to go.
            if (target) MoodList(*target, line.key)->push_back(value);
        } else {
            reader.Unknown(line);
        }
    }
    return reader.Ok();
}

}  // namespace wenlo
