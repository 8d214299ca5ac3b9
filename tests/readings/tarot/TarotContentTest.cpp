/*
 * Validates the real tarot content rather than test data. Each test builds a ShippedContent, which
 * applies the manifest to a fresh DefinitionManager and parses it, then walks the resulting decks.
 * The first test checks the texts of the first deck, the second ties the other decks to that deck
 * card by card and looks for the picture files, and the third matches the first deck's cards with
 * the altar things. Failure messages carry a file name or an ID, so a content mistake can be found
 * without a debugger.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "config/MoodLevel.h"
#include "config/StringHash.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace wenlo;

namespace {

// The shipped definitions, parsed as the game parses them, with what the parsing logged.
struct ShippedContent {
    // Members are built in declaration order, so the capture exists before the constructor body
    // applies and parses the content.
    engine::LogCapture log;
    engine::Scene scene;
    DefinitionManager* definitions = nullptr;
    bool applied = false;
    bool parsed = false;

    ShippedContent() {
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        // The scene takes ownership of the object below, so this plain pointer is valid only as
        // long as the scene member lives.
        definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        // The manifest has to fill the definitions before Initialize parses them. Both results are
        // kept instead of asserted here, so that a test can decide how to report them.
        applied = ContentManifest::Apply(*definitions);
        parsed = definitions->interactionDefinitions.Initialize();
    }
    const TarotGameDefinition& Tarot() const { return definitions->interactionDefinitions.tarotGameDefinition; }
};

const MoodLevel LEVELS[] = {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood,
                            MoodLevel::VeryBadMood};

// A card without a config still gets a usable name in failure messages through its ID.
std::string FileOf(const TarotCardDefinition& card) { return card.config ? card.config->name : card.cardDefinitionID; }

// A single opening bracket is enough to count as a variable, so plain text on a card can't contain
// one either.
bool HasVariable(const std::string& text) { return text.find('[') != std::string::npos; }

}  // namespace

TEST(TarotContent, EveryCardParsesAndSaysSomethingInBothDirectionsAtEveryMood) {
    ShippedContent content;
    ASSERT_TRUE(content.applied);
    EXPECT_TRUE(content.parsed);
    for (const auto& line : content.log.Lines())
        ADD_FAILURE() << line.text;  // A fault names its file and line.
    const auto& decks = content.Tarot().customization;
    // Stops the test before decks[0] is read from an empty list.
    ASSERT_FALSE(decks.empty());
    ASSERT_EQ(decks[0].cardDefinitions.size(), 78u);
    for (const TarotCardDefinition& card : decks[0].cardDefinitions) {
        const std::string file = FileOf(card);
        EXPECT_FALSE(card.cardTitle.empty()) << file;
        EXPECT_FALSE(card.themes.empty()) << file << ": no Themes";
        EXPECT_FALSE(card.themesReversed.empty()) << file << ": no ThemesReversed";
        for (MoodLevel level : LEVELS) {
            EXPECT_FALSE(card.cardMoodText.GetText(level).empty()) << file << ": no upright " << ToString(level);
            EXPECT_FALSE(card.cardMoodTextReversed.GetText(level).empty())
                << file << ": no reversed " << ToString(level);
            // Looping over pointers visits the upright and the reversed list without copying them,
            // which relies on GetText returning a reference.
            for (const auto* lines : {&card.cardMoodText.GetText(level), &card.cardMoodTextReversed.GetText(level)})
                for (const std::string& text : *lines) EXPECT_FALSE(HasVariable(text)) << file << ": " << text;
        }
        for (const auto* themes : {&card.themes, &card.themesReversed})
            for (const std::string& text : *themes) EXPECT_FALSE(HasVariable(text)) << file << ": " << text;
    }
}

TEST(TarotContent, EveryDeckHoldsTheSameUniqueCardsWithAPictureOfEach) {
    ShippedContent content;
    const auto& decks = content.Tarot().customization;
    ASSERT_GE(decks.size(), 2u) << "the customization offers at least two looks";
    std::set<int32_t> hashes;
    // The set holds hashes and not IDs, so this fails for a repeated ID and also for two different
    // IDs that hash to the same 32-bit value.
    for (const TarotCardDefinition& card : decks[0].cardDefinitions)
        EXPECT_TRUE(hashes.insert(StringHash(card.cardDefinitionID)).second) << card.cardDefinitionID;
    // The assets folder is a sibling of the content root, hence the step up.
    const std::filesystem::path assets = std::filesystem::path(ContentManifest::Root()) / ".." / "assets";
    std::set<std::string> deckIds;
    for (const auto& deck : decks) {
        EXPECT_TRUE(deckIds.insert(deck.customizationID).second) << deck.customizationID;
        // An assertion and not an expectation, because the loop below indexes the first deck with
        // this deck's positions.
        ASSERT_EQ(deck.cardDefinitions.size(), decks[0].cardDefinitions.size()) << deck.customizationID;
        for (size_t i = 0; i < deck.cardDefinitions.size(); ++i) {
            const TarotCardDefinition& card = deck.cardDefinitions[i];
            // Comparing by position demands the same order in every deck, not just the same set of
            // cards.
            EXPECT_EQ(card.cardDefinitionID, decks[0].cardDefinitions[i].cardDefinitionID) << deck.customizationID;
            EXPECT_TRUE(std::filesystem::exists(assets / (card.cardSprite.textureName + ".svg")))
                << card.cardSprite.textureName;
        }
        for (const auto* sprite : {&deck.cardBack, &deck.cardBackImage})
            EXPECT_TRUE(std::filesystem::exists(assets / (sprite->textureName + ".svg"))) << sprite->textureName;
    }
}

TEST(TarotContent, EveryCardHasItsAltarThingNamedAfterIt) {
    ShippedContent content;
    const auto& things = content.definitions->interactionDefinitions.altarGameDefinition.thingDefinitions;
    const std::filesystem::path assets = std::filesystem::path(ContentManifest::Root()) / ".." / "assets";
    for (const TarotCardDefinition& card : content.Tarot().customization[0].cardDefinitions) {
        const AltarThingDefinition* thing = nullptr;
        // The search runs through the whole list without stopping, so if two things shared an ID
        // the last one would be checked.
        for (const auto& t : things)
            if (t.thingDefinitionID == card.cardDefinitionID) thing = &t;
        ASSERT_NE(thing, nullptr) << card.cardDefinitionID << " has no altar thing";
        const std::string file = thing->config ? thing->config->name : card.cardDefinitionID;
        EXPECT_EQ(thing->type, AltarThingDefinition::AltarThingType::Tarot) << file;
        EXPECT_FALSE(thing->canBeFoundRandomly) << file << ": a card comes only from the reading";
        EXPECT_EQ(thing->title, card.cardTitle) << file;
        ASSERT_FALSE(thing->meaningList.empty()) << file;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. For a card titled Sun each meaning has to begin with "Sun.".
        for (const std::string& meaning : thing->meaningList)
            EXPECT_EQ(meaning.rfind(card.cardTitle + ".", 0), 0u) << file << ": " << meaning;
        // The whole result is compared: for Sun it must be exactly "Sun Reversed.", with nothing
        // left after the title.
        EXPECT_EQ(thing->AddReverseClassifier(thing->meaningList[0]), card.cardTitle + " Reversed.") << file;
        EXPECT_FALSE(thing->secondaryMeaningList.empty()) << file << ": a reversed card shows a secondary meaning";
        EXPECT_TRUE(std::filesystem::exists(assets / (thing->sprite.textureName + ".svg"))) << file;
    }
}
