/*
 * Feeds small hand-written texts to the journal's config parser and checks the lookups built on
 * its result. The first test follows one deliberately messy text from parsing to lookup, including
 * what is dropped quietly and what is logged. The second works on the fixture's full definitions
 * and removes entries as it goes, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "journal/JournalFixture.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "platform/Log.h"

using namespace wenlo;
using wenlo::testing::JournalFixture;

namespace {

// Starts from a new level, so no factor or strength is set when the first line is read.
JournalStrengthLevelDefinition Parsed(const std::string& text) {
    JournalStrengthLevelDefinition level;
    level.config = ConfigText{"journal/test.txt", text};
    JournalGameDefinition::ParseConfig(level);
    return level;
}

}  // namespace

TEST(JournalDefinition, BlocksOfFactorStrengthAndPromptsAreReadInOrder) {
    engine::LogCapture log;
    // Line ends are mixed on purpose: a line feed, a carriage return or both end a line. Content
    // before the first factor is dropped, as is a prompt before its factor's first strength.
    // Spaces round a value are trimmed, and "A=B" keeps only "A" because the value ends at the
    // next equals sign. The lower-case "hope" opens a second set that still carries Hope.
    auto level = Parsed(
        "Strength=Hope\n"
        "Prompt=before any strength\n"
        "GoodMoodText=before any factor\n"
        "Factor=Transcendence\r\n"
        "Prompt=before this file's first strength\r"
        "Strength=Hope\n"
        "Prompt= What are you looking forward to? \n"
        "Prompt=A=B\n"
        "GoodMoodText=Hopeful\n"
        "Strength=hope\n"
        "Prompt=kept under Hope\n"
        "Factor=Wsdom\n"
        "Strength=Hope\n"
        "Prompt=never used\n"
        "Unknown=x\n"
        "no separator\n");
    ASSERT_EQ(level.factorDefinitions.size(), 2u);
    const auto& t = level.factorDefinitions[0];
    EXPECT_EQ(t.strengthFactor, StrengthFactor::Trancendence);
    ASSERT_EQ(t.strengthPrompts.size(), 2u);
    EXPECT_EQ(t.strengthPrompts[0].strengthType, StrengthType::Hope);
    ASSERT_EQ(t.strengthPrompts[0].prompts.size(), 2u);
    EXPECT_EQ(t.strengthPrompts[0].prompts[0].prompt, "What are you looking forward to?");
    EXPECT_EQ(t.strengthPrompts[0].prompts[1].prompt, "A");
    EXPECT_EQ(t.strengthPrompts[1].strengthType, StrengthType::Hope) << "a lower-case name keeps the previous strength";
    EXPECT_EQ(t.moodText.goodMoodText, std::vector<std::string>{"Hopeful"});
    // The unreadable name still opens a block of its own, under Wisdom, so the Hope set that
    // follows lands there and is not found by a lookup.
    EXPECT_EQ(level.factorDefinitions[1].strengthFactor, StrengthFactor::Wisdom) << "a misspelt factor";

    // Lookups take the first set, and only under the strength's own factor.
    const auto* hope = JournalGameDefinitionUtil::FindJournalStrengthPromptsDefinition(level, StrengthType::Hope);
    ASSERT_NE(hope, nullptr);
    EXPECT_EQ(hope, &t.strengthPrompts[0]);
    // The Wisdom block exists but holds only the stray Hope set, so a strength of that factor
    // finds nothing.
    EXPECT_EQ(JournalGameDefinitionUtil::FindJournalStrengthPromptsDefinition(level, StrengthType::Creativity), nullptr);
    EXPECT_EQ(JournalGameDefinitionUtil::FindJournalStrengthPromptsDefinition(level, StrengthType::Undefined), nullptr);
    // Just one line is expected, so the misspelt factor, the dropped prompts and the line without
    // a separator pass without a log entry.
    EXPECT_EQ(log.Lines().size(), 1u) << "the unknown key is named";

    // A level without a config must be left empty rather than have its missing text read.
    JournalStrengthLevelDefinition none;
    JournalGameDefinition::ParseConfig(none);
    EXPECT_TRUE(none.factorDefinitions.empty());
}

TEST(JournalDefinition, LookupsAnswerTheFirstMatchAndColoursFallBackToYellow) {
    JournalFixture fixture;
    JournalGameDefinition& def = fixture.Journal();
    EXPECT_EQ(JournalGameDefinitionUtil::FindJournalStrengthLevelDefinition(StrengthLevel::Epiphany),
              &def.levelDefinitions[3]);
    EXPECT_EQ(JournalGameDefinitionUtil::FindStickerDefinitionForStrength(StrengthType::Zest)->stickerId, 8);
    EXPECT_EQ(JournalGameDefinitionUtil::FindStickerDefinitionByID(8)->strength, StrengthType::Zest);
    EXPECT_EQ(JournalGameDefinitionUtil::FindStickerDefinitionByID(77), nullptr);
    EXPECT_EQ(JournalGameDefinitionUtil::FindStickerDefinitionForStrength(StrengthType::Undefined), nullptr);

    // Colours belong to factors, and Bravery and Zest are both under Courage, so they must match.
    const engine::Color courage = JournalGameDefinitionUtil::FindPromptColorForStrength(StrengthType::Bravery);
    EXPECT_EQ(JournalGameDefinitionUtil::FindPromptColorForStrength(StrengthType::Zest), courage);
    EXPECT_NE(courage, JournalGameDefinitionUtil::FALLBACK_PROMPT_COLOR);
    // Index 1 holds the Courage colour. With it gone, Bravery has no entry and gets the fallback,
    // the same colour Undefined gets.
    def.factorColorDefinitions.erase(def.factorColorDefinitions.begin() + 1);
    const engine::Color yellow = JournalGameDefinitionUtil::FindPromptColorForStrength(StrengthType::Bravery);
    EXPECT_FLOAT_EQ(yellow.r, 1);
    // The float divisor matters: 235 / 255 in integers would be 0.
    EXPECT_FLOAT_EQ(yellow.g, 235 / 255.0f);
    EXPECT_FLOAT_EQ(yellow.b, 4 / 255.0f);
    EXPECT_FLOAT_EQ(yellow.a, 1);
    EXPECT_EQ(JournalGameDefinitionUtil::FindPromptColorForStrength(StrengthType::Undefined), yellow);
    // Left to the end because it empties the levels that the first lookup of this test needs.
    def.levelDefinitions.clear();
    EXPECT_EQ(JournalGameDefinitionUtil::FindJournalStrengthLevelDefinition(StrengthLevel::Safety), nullptr);
}
