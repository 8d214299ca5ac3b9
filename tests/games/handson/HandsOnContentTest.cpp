/*
 * Holds the shipped content against what the cat and clothes games ask of it. The clothes scene is
 * built for real, so its row count and picture lists come from the game component itself, while
 * the looks come from their definition functions. These are then compared with the melody text and
 * with the picture files on disk. Most lists are first required to hold something, because a loop
 * over an empty list would pass without checking anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "games/handson/clothes/ClothesBoardRules.h"
#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesGameScene.h"
#include "games/handson/clothes/ClothesLooks.h"
#include "games/handson/cat/CatLooks.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace wenlo;

namespace {

const char* MELODIES = "melodies/melodies.txt";
const char* LEVEL_KEYS[] = {"VeryGoodMoodDefaultMelody", "GoodMoodDefaultMelody", "NeutralMoodDefaultMelody",
                            "BadMoodDefaultMelody", "VeryBadMoodDefaultMelody"};

bool IsLowerId(const std::string& id) {
    // The character is taken as unsigned because islower and isdigit are undefined for negative
    // values, which a plain char can hold.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '_';
    });
}

bool HasArt(const std::string& sprite) {
    // The assets folder lies beside the content folder. The content path must not end in a slash,
    // or parent_path would strip only the slash and stay inside the content folder.
    const auto assets = std::filesystem::path(WENLO_CONTENT_DIR).parent_path() / "assets";
    return std::filesystem::exists(assets / (sprite + ".svg"));
}

}  // namespace

TEST(HandsOnContent, EveryRowOfTheFullestPileHasANoteInEachLevelsFoldMelody) {
    engine::LogCapture quiet;
    engine::Scene scene;
    engine::SceneObject* root = scene.Add(BuildClothesGame());
    const int rowCount = root->FindDescendant("ClothesInteraction")->GetComponent<ClothesGame>()->rowCount;
    // Notes run from 0 (bottom row) to MAX_ROWS - 1 (top row).
    ASSERT_GE(rowCount, ClothesBoardRules::MAX_ROWS) << "the fold melody is shorter than the board is high";

    std::ifstream in(std::string(WENLO_CONTENT_DIR) + "/" + MELODIES);
    ASSERT_TRUE(in) << MELODIES;
    for (const char* key : LEVEL_KEYS) {
        int seen = 0;
        int lineNumber = 0;
        bool found = false;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            // A key has several lines, and the one wanted is the rowCount-th in file order: with a
            // rowCount of 3, the third. The match is tied to the start of the line, so the
            // GoodMood key is not found inside the VeryGoodMood one. Because of the short circuit,
            // seen goes up only on lines of this key.
            if (line.rfind(std::string(key) + "=", 0) != 0 || ++seen != rowCount) continue;
            std::istringstream notes(line.substr(line.find('=') + 1));
            int count = 0;
            // Notes are whatever stands between spaces after the equals sign; their spelling is
            // not checked.
            for (std::string note; notes >> note;) ++count;
            EXPECT_GE(count, rowCount) << MELODIES << ":" << lineNumber << ": " << key << " of " << rowCount
                                       << " notes has " << count;
            found = true;
        }
        // Fails when the key has fewer than rowCount lines, in which case the count above was
        // never made.
        EXPECT_TRUE(found) << MELODIES << ": no " << key << " line " << rowCount;
        // Reading to the end leaves the stream failed, and seekg does nothing on a failed stream,
        // so the state is cleared before going back for the next key.
        in.clear();
        in.seekg(0);
    }
}

TEST(HandsOnContent, TheLooksHaveLowerCaseIdsOfTheirOwnArtAndUsableColours) {
    // One set for eyes, collars, trinkets and wardrobes together, so an id used twice fails even
    // across the two games.
    std::set<std::string> ids;
    std::vector<std::string> sprites = {"cat/eyes_preview", "cat/collar_preview", "clothes/wardrobe_preview"};
    const CatGameDefinition cat = CatLooks::Definition();
    ASSERT_FALSE(cat.eyes.empty());
    ASSERT_FALSE(cat.collars.empty());
    ASSERT_FALSE(cat.trinkets.empty());
    for (const auto& look : cat.eyes) EXPECT_TRUE(ids.insert(look.customizationID).second) << look.customizationID;
    for (const auto& look : cat.collars) EXPECT_TRUE(ids.insert(look.customizationID).second) << look.customizationID;
    for (const auto& look : cat.trinkets) {
        EXPECT_TRUE(ids.insert(look.customizationID).second) << look.customizationID;
        sprites.push_back(look.trinket.textureName);
    }
    const ClothesGameDefinition clothes = ClothesLooks::Definition();
    ASSERT_FALSE(clothes.customization.empty());
    for (const auto& wardrobe : clothes.customization) {
        EXPECT_TRUE(ids.insert(wardrobe.customizationID).second) << wardrobe.customizationID;
        EXPECT_GE(wardrobe.clothesColorGroups.size(), 3u) << wardrobe.customizationID << ": a sad pile draws three";
        // Starts afresh for each wardrobe: two wardrobes may share a group id, but one wardrobe
        // may not repeat it.
        std::set<std::string> groups;
        for (const ColorGroup& group : wardrobe.clothesColorGroups) {
            EXPECT_GE(group.colors.size(), 2u) << wardrobe.customizationID << " " << group.ID;
            EXPECT_TRUE(groups.insert(group.ID).second) << wardrobe.customizationID << " " << group.ID;
        }
    }
    for (const std::string& id : ids) EXPECT_TRUE(IsLowerId(id)) << id;
    for (const std::string& sprite : sprites) EXPECT_TRUE(HasArt(sprite)) << sprite;
}

TEST(HandsOnContent, EveryPictureTheClothesDrawHasArt) {
    engine::LogCapture quiet;
    engine::Scene scene;
    engine::SceneObject* root = scene.Add(BuildClothesGame());
    const auto* game = root->FindDescendant("ClothesInteraction")->GetComponent<ClothesGame>();
    ASSERT_FALSE(game->clothesImages.empty());
    ASSERT_FALSE(game->tissueImages.empty());
    for (const auto& picture : game->clothesImages) EXPECT_TRUE(HasArt(picture.textureName)) << picture.textureName;
    for (const auto& picture : game->tissueImages) EXPECT_TRUE(HasArt(picture.textureName)) << picture.textureName;
    EXPECT_GE(game->tissueColorGroup.colors.size(), 2u);
}
