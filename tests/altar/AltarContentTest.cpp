#include <gtest/gtest.h>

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

TEST(AltarContent, EveryShippedThingParsesWithAUniqueIdANameAndAMeaning) {
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    DefinitionManager* definitions = owner->AddComponent<DefinitionManager>();
    scene.Add(std::move(owner));
    ASSERT_TRUE(ContentManifest::Apply(*definitions));
    AltarGameDefinition& game = definitions->interactionDefinitions.altarGameDefinition;
    ASSERT_TRUE(game.Initialize());

    std::set<int32_t> hashes;
    int randomFinds = 0;
    for (const auto& thing : game.thingDefinitions) {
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
        for (const auto& thing : game.thingDefinitions)
            if (thing.thingDefinitionID == id) stone = &thing;
        ASSERT_NE(stone, nullptr) << id;
        EXPECT_EQ(stone->type, AltarThingDefinition::AltarThingType::Moon) << id;
        EXPECT_FALSE(stone->canBeFoundRandomly) << "a moonstone comes only from the moon game: " << id;
    }
}
