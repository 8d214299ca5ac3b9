/*
 * Checks the rules of a tarot round without a running game: how a resting angle settles, how a
 * card's text becomes themes and mood lines, and how hashed ids lead back to a card. The parsing
 * tests hand text to ParseConfig for one card, or fill every deck and let Initialize parse them
 * all. Order matters there: decks first, then cards, then any replaced text, and Initialize last.
 * Each LogCapture is created before the parsing whose messages it checks.
 */
#include <gtest/gtest.h>

#include "config/StringHash.h"
#include "platform/Log.h"
#include "readings/tarot/TarotGame.h"
#include "config/TarotGameDefinition.h"
#include "readings/tarot/TarotGameDefinitionUtil.h"

using namespace wenlo;

TEST(TarotRotation, EachRestingAngleTurnsToItsNearestUprightOrUpsideDownAngle) {
    struct Case {
        float angle;
        bool reversals;
        float target;
        bool reversed;
    };
    // With reversals the nearer position wins and ties go upright: 90 gives 0 and 270 gives 360,
    // while 90.5 and 269.5 give 180. Without them the split is at 180, which itself goes up to
    // 360. Negative angles act as if a full turn were added: -100 counts as 260 and lands on 180,
    // while -170 counts as 190 and, without reversals, lands on 360.
    const Case cases[] = {
        {0, true, 0, false},      {45, true, 0, false},      {90, true, 0, false},    {90.5f, true, 180, true},
        {180, true, 180, true},   {269.5f, true, 180, true}, {270, true, 360, false}, {359, true, 360, false},
        {100, false, 0, false},   {179.9f, false, 0, false}, {180, false, 360, false}, {200, false, 360, false},
        {-90, true, 360, false},  {-100, true, 180, true},   {-300, false, 0, false},  {-170, false, 360, false},
    };
    for (const Case& c : cases) {
        // Both outputs start at values the case does not expect, so a call that leaves one unset
        // fails.
        float target = -1;
        bool reversed = !c.reversed;
        TarotGame::CalculateTargetRotation(c.angle, c.reversals, target, reversed);
        EXPECT_FLOAT_EQ(target, c.target) << c.angle << (c.reversals ? " with" : " without") << " reversals";
        EXPECT_EQ(reversed, c.reversed) << c.angle << (c.reversals ? " with" : " without") << " reversals";
    }
}

namespace {

// The card comes back even when parsing fails, so a test can check what was kept. The parser's
// result is passed on only if the caller gives ok.
TarotCardDefinition Parsed(const std::string& text, bool* ok = nullptr) {
    TarotCardDefinition card;
    card.cardDefinitionID = "Tarot_Test";
    card.config = ConfigText{"tarot/Tarot_Test.txt", text};
    const bool parsed = TarotGameDefinition::ParseConfig(card);
    if (ok) *ok = parsed;
    return card;
}

}  // namespace

TEST(TarotCardConfig, ThemesAndMoodLinesGoToTheDirectionNamedBeforeThem) {
    engine::LogCapture log;
    auto card = Parsed(
        "Themes= Up one \r\n"
        "ThemesReversed=Down one\r"
        "VeryGoodMoodText=before any direction\n"
        "\n"
        "CardDirection=1\n"
        "VeryGoodMoodText=up very good\n"
        "GoodMoodText=up good\n"
        "NeutralMoodText=up neutral\n"
        "BadMoodText=up bad\n"
        "VeryBadMoodText=up very bad\n"
        "CardDirection=-1\n"
        "BadMoodText=down bad=dropped\n"
        "CardDirection=0\n"
        "GoodMoodText=up again\n"
        "Themes=Up two\n"
        " Themes=untrimmed key is unknown\n"
        "Themes\n"
        "Unknown=ignored\n");
    // Values are trimmed, so " Up one " is stored as "Up one", and a repeated key appends instead
    // of replacing.
    EXPECT_EQ(card.themes, (std::vector<std::string>{"Up one", "Up two"}));
    EXPECT_EQ(card.themesReversed, (std::vector<std::string>{"Down one"}));
    EXPECT_EQ(card.cardMoodText.veryGoodMoodText, (std::vector<std::string>{"up very good"}));
    EXPECT_EQ(card.cardMoodText.goodMoodText, (std::vector<std::string>{"up good", "up again"}));
    EXPECT_EQ(card.cardMoodText.neutralMoodText, (std::vector<std::string>{"up neutral"}));
    EXPECT_EQ(card.cardMoodText.badMoodText, (std::vector<std::string>{"up bad"}));
    EXPECT_EQ(card.cardMoodText.veryBadMoodText, (std::vector<std::string>{"up very bad"}));
    // A second equals sign ends the value, so "down bad=dropped" keeps only "down bad".
    EXPECT_EQ(card.cardMoodTextReversed.badMoodText, (std::vector<std::string>{"down bad"}));
    EXPECT_TRUE(card.cardMoodTextReversed.goodMoodText.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "line 16: the key \" Themes\" has a blank"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "line 18: unknown key \"Unknown\""));
    // The bare "Themes" without an equals sign adds no warning either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "a mood line before any direction is skipped quietly";
}

TEST(TarotCardConfig, AMalformedDirectionIsLoggedWithFileAndLineAndSkipped) {
    engine::LogCapture log;
    bool ok = true;
    // The bad direction leaves the earlier one in force, so "still up" joins the upright list.
    // Parsing goes on to the end and the failure shows in the result.
    auto card = Parsed("CardDirection=1\nGoodMoodText=up\nCardDirection=down\nGoodMoodText=still up\n", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tarot/Tarot_Test.txt line 3"));
    EXPECT_EQ(card.cardMoodText.goodMoodText, (std::vector<std::string>{"up", "still up"}));
    EXPECT_TRUE(card.cardMoodTextReversed.goodMoodText.empty());
}

TEST(TarotCardConfig, ACardWithoutATextReadsNothingAndIsFine) {
    TarotCardDefinition card;
    EXPECT_TRUE(TarotGameDefinition::ParseConfig(card));
    EXPECT_TRUE(card.themes.empty());
}

TEST(TarotCardConfig, OneFaultyCardDoesNotKeepTheOthersFromBeingRead) {
    engine::LogCapture log;
    TarotGameDefinition definition;
    definition.customization = TarotGameDefinition::ShippedDecks();
    // The faulty card sits at index 0, so the good one at index 1 is read only if Initialize
    // carries on past a failure. A false result therefore does not mean that nothing was loaded.
    definition.AddCardToEveryDeck("Tarot_Bad", "Bad", ConfigText{"bad.txt", "CardDirection=x\n"});
    definition.AddCardToEveryDeck("Tarot_Good", "Good", ConfigText{"good.txt", "Themes=fine\n"});
    EXPECT_FALSE(definition.Initialize());
    for (const auto& deck : definition.customization) EXPECT_EQ(deck.cardDefinitions[1].themes.size(), 1u);
}

TEST(TarotCardConfig, EveryDeckGetsItsCardsLinesAndADeckWithItsOwnTextReadsThatText) {
    TarotGameDefinition definition;
    definition.customization = TarotGameDefinition::ShippedDecks();
    ASSERT_GE(definition.customization.size(), 2u);
    definition.AddCardToEveryDeck("Tarot_Sun", "Sun", ConfigText{"sun.txt", "Themes=warm\nCardDirection=-1\nBadMoodText=low\n"});
    definition.AddCardToEveryDeck("Tarot_Moon", "Moon", ConfigText{"moon.txt", "Themes=pale\nCardDirection=1\nGoodMoodText=calm\n"});
    // This must come before Initialize. The deck's own text stands in place of the shared one and
    // is not merged with it: the themes become just "bright", without "warm".
    definition.customization[1].cardDefinitions[0].config = ConfigText{"sun2.txt", "Themes=bright\n"};
    EXPECT_TRUE(definition.Initialize());
    const TarotCardDefinition& first = definition.customization[0].cardDefinitions[0];
    EXPECT_EQ(first.themes, (std::vector<std::string>{"warm"}));
    EXPECT_EQ(first.cardMoodTextReversed.badMoodText, (std::vector<std::string>{"low"}));
    EXPECT_EQ(definition.customization[1].cardDefinitions[0].themes, (std::vector<std::string>{"bright"}));
    for (size_t d = 2; d < definition.customization.size(); ++d)
        EXPECT_EQ(definition.customization[d].cardDefinitions[0].themes, first.themes);
    for (const auto& deck : definition.customization) {
        const TarotCardDefinition& moon = deck.cardDefinitions[1];
        EXPECT_EQ(moon.themes, (std::vector<std::string>{"pale"})) << deck.customizationID;
        EXPECT_EQ(moon.cardMoodText.goodMoodText, (std::vector<std::string>{"calm"})) << deck.customizationID;
    }
}

TEST(TarotLookups, CardsAreFoundByDeckNumberOrDeckIdAndHashedCardId) {
    TarotGameDefinition definition;
    definition.customization = TarotGameDefinition::ShippedDecks();
    ASSERT_GE(definition.customization.size(), 2u);
    definition.AddCardToEveryDeck("Tarot_A", "A", std::nullopt);
    definition.AddCardToEveryDeck("Tarot_B", "B", std::nullopt);
    // Takes Tarot_B out of the second deck alone, so finding it in deck 0 but not in deck 1 shows
    // that a lookup stays inside the deck asked for.
    definition.customization[1].cardDefinitions.pop_back();
    const std::string second = definition.customization[1].customizationID;

    using Util = TarotGameDefinitionUtil;
    const TarotCardDefinition* b0 = Util::FindCardDefinitionByCustomizationIndex(definition, 0, StringHash("Tarot_B"));
    ASSERT_NE(b0, nullptr);
    EXPECT_EQ(b0->cardTitle, "B");
    // The result points into the definition itself, so it holds only while the deck and card
    // vectors are left unchanged.
    EXPECT_EQ(b0, &definition.customization[0].cardDefinitions[1]);
    EXPECT_EQ(Util::FindCardDefinitionByCustomizationIndex(definition, 1, StringHash("Tarot_B")), nullptr);
    // Every deck received Tarot_A, so the null comes from the deck number: 2 is past the end as
    // long as two decks are shipped, and -1 is below the range.
    EXPECT_EQ(Util::FindCardDefinitionByCustomizationIndex(definition, 2, StringHash("Tarot_A")), nullptr);
    EXPECT_EQ(Util::FindCardDefinitionByCustomizationIndex(definition, -1, StringHash("Tarot_A")), nullptr);
    EXPECT_EQ(Util::FindCardDefinitionByCustomizationID(definition, StringHash(second), StringHash("Tarot_A")),
              &definition.customization[1].cardDefinitions[0]);
    EXPECT_EQ(Util::FindCardDefinitionByCustomizationID(definition, StringHash(second), StringHash("Tarot_B")), nullptr);
    EXPECT_EQ(Util::FindCardDefinitionByCustomizationID(definition, StringHash("nodeck"), StringHash("Tarot_A")),
              nullptr);
}
