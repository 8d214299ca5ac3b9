/*
 * Checks the word packs that ship with the books' game, starting from the list in the content
 * manifest. Each pack's text is loaded, parsed as the game parses it and measured for enough
 * phrases, then read line by line to see that each phrase fits the page. The customization
 * catalogue must follow the manifest's order.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/BooksGameDefinition.h"
#include "config/BooksGameUtil.h"
#include "config/ConfigLines.h"
#include "config/ContentManifest.h"
#include "config/CustomizationItemDefinition.h"
#include "games/handson/books/BooksCustomization.h"
#include "platform/Log.h"

using namespace wenlo;

namespace {

constexpr size_t LEAST_PHRASES_PER_LEVEL = 12;

}  // namespace

TEST(BooksContent, EveryShippedPackPassesItsChecksWithTwelvePhrasesPerLevel) {
    ASSERT_GE(ContentManifest::BookPacks().size(), 3u);
    for (const auto& shipped : ContentManifest::BookPacks()) {
        BooksGameDefinition::CustomizationDefinition pack;
        pack.customizationID = shipped.id;
        pack.config = ContentManifest::Load(shipped.config);
        // An unreadable text ends the whole test here, since parsing needs it.
        ASSERT_TRUE(pack.config) << shipped.config;
        engine::LogCapture log;
        EXPECT_TRUE(BooksGameDefinition::ParseConfig(pack)) << shipped.config;
        // ParseConfig has filled the pack's phrase lists by now. Each mood level is counted by
        // itself, so a surplus at one cannot make up for a lack at another.
        for (MoodLevel level : {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood,
                                MoodLevel::BadMood, MoodLevel::VeryBadMood})
            EXPECT_GE(pack.phraseMoodText.GetText(level).size(), LEAST_PHRASES_PER_LEVEL)
                << shipped.config << ": " << ToString(level);
    }
}

TEST(BooksContent, EveryShippedPhraseShowsWholeOnTwoRows) {
    for (const auto& shipped : ContentManifest::BookPacks()) {
        OptionalConfigText text = ContentManifest::Load(shipped.config);
        ASSERT_TRUE(text) << shipped.config;
        for (const ConfigLine& line : SplitConfigLines(text->text)) {
            if (line.key.rfind("Phrase_", 0) != 0) continue;
            const std::string phrase(line.value);
            const std::string where = shipped.config + ":" + std::to_string(line.number) + ": \"" + phrase + "\"";
            // The rows are joined again with a single space below, so a double space at the break
            // could not be restored.
            EXPECT_EQ(phrase.find("  "), std::string::npos) << where << " has two spaces in a row";
            std::string row0, row1;
            BooksGameUtil::SplitPhrase(phrase, BooksGameDefinition::ROW_LENGTH, BooksGameDefinition::ROW_LENGTH, row0,
                                       row1);
            // Rows "aab" and "cd" must join to "aab cd"; a word that found no room makes the two
            // differ. A phrase that needs one row is compared without the joining space.
            EXPECT_EQ(row1.empty() ? row0 : row0 + " " + row1, phrase) << where << " loses words on the rows";
        }
    }
}

TEST(BooksContent, EachWordPackIsACustomizationItemInTheSameOrder) {
    std::vector<CustomizationItemDefinition> catalogue;
    AddBooksCustomizationItems(catalogue);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(catalogue.size(), ContentManifest::BookPacks().size());
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(catalogue[i].itemID, ContentManifest::BookPacks()[i].id);
        EXPECT_EQ(catalogue[i].type, CustomizationItemType::BooksWordPack);
        EXPECT_FALSE(catalogue[i].defaultName.empty());
        EXPECT_TRUE(catalogue[i].image.Valid());
    }
}
