/*
 * Builds the decks of the daily card and fills their cards from configuration texts. The order is
 * ShippedDecks for the empty looks, AddCardToEveryDeck for each card, then Initialize to read the
 * texts. Since a card is appended to all decks at once, it has the same index in each deck that
 * started empty, and Initialize uses that index to parse a text once and copy the result to the
 * later decks.
 */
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

// Null means the key is not a mood key, so ParseConfig also uses this as its test for one.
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
        // The ID doubles as the picture folder: "sunrise" gives "tarot/sunrise/back" and
        // "tarot/sunrise/back_image".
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
        // The reference holds only until this list grows again, so the card is filled before
        // anything else is added.
        TarotCardDefinition& card = deck.cardDefinitions.emplace_back();
        card.cardDefinitionID = cardDefinitionID;
        card.cardTitle = cardTitle;
        card.config = config;
        card.cardSprite = engine::Sprite::Named("tarot/" + deck.customizationID + "/" + cardDefinitionID);
    }
}

bool TarotGameDefinition::Initialize() {
    bool ok = true;
    for (size_t d = 0; d < customization.size(); ++d) {
        std::vector<TarotCardDefinition>& cards = customization[d].cardDefinitions;
        for (size_t i = 0; i < cards.size(); ++i) {
            // Every deck holds the same cards with the same texts: a card read for an earlier
            // deck is copied rather than parsed again.
            const TarotCardDefinition* read = nullptr;
            // Only the same index in earlier decks is compared, so a deck with another card order
            // would be parsed afresh. With two equal decks of 3 cards, deck 0 parses 3 and deck 1
            // copies 3.
            for (size_t e = 0; e < d && !read; ++e) {
                const std::vector<TarotCardDefinition>& earlier = customization[e].cardDefinitions;
                if (i < earlier.size() && SameText(earlier[i], cards[i])) read = &earlier[i];
            }
            // ParseConfig stands before ok, so a card is still parsed after an earlier one failed.
            // Copying leaves ok alone: a fault in that text already cleared it when the first deck
            // was parsed.
            if (read) CopyTexts(*read, cards[i]);
            else ok = ParseConfig(cards[i]) && ok;
        }
    }
    return ok;
}

// Two cards without a text count as the same if their IDs match. Comparing has_value first means
// that b has a text whenever a does, so both can be dereferenced below.
bool TarotGameDefinition::SameText(const TarotCardDefinition& a, const TarotCardDefinition& b) {
    if (a.cardDefinitionID != b.cardDefinitionID || a.config.has_value() != b.config.has_value()) return false;
    return !a.config || a.config->text == b.config->text;
}

// Replaces the lists, whereas ParseConfig appends to them. ID, title and picture are left out
// because the picture belongs to the deck.
void TarotGameDefinition::CopyTexts(const TarotCardDefinition& from, TarotCardDefinition& to) {
    to.themes = from.themes;
    to.themesReversed = from.themesReversed;
    to.cardMoodText = from.cardMoodText;
    to.cardMoodTextReversed = from.cardMoodTextReversed;
}

bool TarotGameDefinition::ParseConfig(TarotCardDefinition& cardDef) {
    if (!cardDef.config) return true;
    ConfigValueReader reader(*cardDef.config);
    // Mood lines wait for the first direction.
    MoodText* target = nullptr;
    for (const ConfigLine& line : SplitConfigLines(cardDef.config->text)) {
        std::string value(line.value);
        if (line.key == "Themes") {
            cardDef.themes.push_back(std::move(value));
        } else if (line.key == "ThemesReversed") {
            cardDef.themesReversed.push_back(std::move(value));
        } else if (line.key == "CardDirection") {
            int32_t direction = 0;
            if (!ParseConfigInt(line.value, direction)) {
                reader.Fault(line, "an unreadable whole number");
                continue;
            }
            // Only the sign counts: -1 sends the following mood lines to the reversed texts, 0 and
            // 1 to the upright ones.
            target = direction < 0 ? &cardDef.cardMoodTextReversed : &cardDef.cardMoodText;
        } else if (MoodText scratch; MoodList(scratch, line.key)) {
            // A mood line before any direction has nowhere to go.
            if (target) MoodList(*target, line.key)->push_back(std::move(value));
        } else {
            reader.Unknown(line);
        }
    }
    return reader.Ok();
}

}  // namespace wenlo
