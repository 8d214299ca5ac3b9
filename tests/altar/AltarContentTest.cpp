#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace wenlo;

namespace {

const char* const PHASES[] = {"New",  "WaxingCrescent", "FirstQuarter", "WaxingGibbous",
                              "Full", "WaningGibbous",  "LastQuarter",  "WaningCrescent"};

}  // namespace

// The shipped altar things, loaded and parsed as the game does.
class AltarContent : public ::testing::Test {
protected:
    void SetUp() override {
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        DefinitionManager* definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        ASSERT_TRUE(ContentManifest::Apply(*definitions));
        game = &definitions->interactionDefinitions.altarGameDefinition;
        ASSERT_TRUE(game->Initialize());
    }

    engine::Scene scene;
    AltarGameDefinition* game = nullptr;
};

TEST_F(AltarContent, EveryShippedThingParsesWithAUniqueIdANameAndAMeaning) {
    std::set<int32_t> hashes;
    int randomFinds = 0;
    for (const auto& thing : game->thingDefinitions) {
        EXPECT_TRUE(hashes.insert(StringHash(thing.thingDefinitionID)).second) << thing.thingDefinitionID;
        EXPECT_FALSE(thing.title.empty()) << thing.thingDefinitionID;
        EXPECT_FALSE(thing.meaningList.empty()) << thing.thingDefinitionID;
        EXPECT_TRUE(thing.sprite.Valid()) << thing.thingDefinitionID;
        if (thing.canBeFoundRandomly) {
            ++randomFinds;
            // The pop-up shows a found line at the level the find happens at.
            EXPECT_FALSE(thing.foundMoodText.veryGoodMoodText.empty()) << thing.thingDefinitionID;
        }
    }
    EXPECT_GE(randomFinds, 4);

    for (const char* phase : PHASES) {
        const std::string id = std::string("Altar_Moonstone_") + phase;
        const AltarThingDefinition* stone = nullptr;
        for (const auto& thing : game->thingDefinitions)
            if (thing.thingDefinitionID == id) stone = &thing;
        ASSERT_NE(stone, nullptr) << id;
        EXPECT_EQ(stone->type, AltarThingDefinition::AltarThingType::Moon) << id;
        EXPECT_FALSE(stone->canBeFoundRandomly) << "a moonstone comes only from the moon game: " << id;
    }
}

// A random find draws up to ten times over every definition and keeps the first one that can be
// found at random, so the cards and moonstones crowd the draws; enough ordinary things must ship
// that the companion's find rarely comes back empty-handed.
TEST_F(AltarContent, ARandomFindOfTheShippedThingsRarelyComesBackEmpty) {
    const size_t total = game->thingDefinitions.size();
    size_t findable = 0;
    for (const auto& thing : game->thingDefinitions) findable += thing.canBeFoundRandomly ? 1 : 0;
    ASSERT_GT(total, 0u);
    const double missOnce = double(total - findable) / double(total);
    const double missAll = std::pow(missOnce, 10);
    EXPECT_LT(missAll, 0.05) << "with " << findable << " of " << total
                             << " definitions findable at random, a random find fails " << std::round(missAll * 1000) / 10
                             << "% of the time (ten draws)";
}
