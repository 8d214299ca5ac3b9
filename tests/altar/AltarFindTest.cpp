/*
 * Tests how altar things are found, recorded and looked up, and how the moon's mirroring follows
 * the hemisphere option. Each test fills an empty definition list with just the things it needs,
 * then calls the altar state or its helpers and checks the records, the captured warnings and the
 * analytics events. An empty ID asks for a random find, while any other ID asks for that very
 * thing. Game state is a global instance, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/AltarGameDefinition.h"
#include "altar/AltarGameDefinitionUtil.h"
#include "altar/AltarRules.h"
#include "altar/AltarStateUtil.h"
#include "altar/AltarThingUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "flow/GameFlowHooks.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

constexpr const char* NO_THING_WARNING =
    "AltarState tried finding a random thing, and only found ones that can't be randomly collected. Is the config "
    "alright? Not awarding a thing for now.";

// The altar's definitions in a scene, with a fresh game state.
class AltarFind : public ::testing::Test {
protected:
    engine::FakeServices services;
    engine::Scene scene;
    DefinitionManager* definitions = nullptr;

    void SetUp() override {
        GameState::ResetInstance();
        ResetGameGlobals();
        AltarRules::Install();
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
    }
    void TearDown() override { GameState::ResetInstance(); }

    AltarGameDefinition& Game() { return definitions->interactionDefinitions.altarGameDefinition; }
    // Things are findable at random unless the caller says otherwise. Use the returned reference
    // before adding another thing, as growing the list may move its elements.
    AltarThingDefinition& AddThing(const std::string& id, bool random = true) {
        AltarThingDefinition& d = Game().thingDefinitions.emplace_back();
        d.thingDefinitionID = id;
        d.canBeFoundRandomly = random;
        return d;
    }
    AltarState& Altar() { return GameState::Instance().state.altarState; }
    // Counts events since the test began, because the fake services belong to the fixture and are
    // built anew for each test.
    int Reports(const std::string& name) {
        int n = 0;
        for (const auto& e : services.analytics.events) n += e.name == name;
        return n;
    }
};

}  // namespace

// Positions are random, so fifty finds are checked against the range instead of one against a
// fixed value. With the limits 250 and 300, x lies between -250 and 250 and y between 0.67 * 300 =
// 201 and 300.
TEST_F(AltarFind, ANewThingStartsAboveTheShelfUnorderedOnTheAltarWithItsDefinitionsFlip) {
    Game().maxX = 250;
    Game().maxY = 300;
    AddThing("Altar_Feather").flip = true;
    for (int i = 0; i < 50; ++i) {
        AltarState::AltarThing* thing = Altar().InstantiateThing(nullptr, "");
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(thing->definitionID, "Altar_Feather");
        EXPECT_TRUE(thing->onAltar);
        EXPECT_TRUE(thing->isFlipped);
        EXPECT_EQ(thing->siblingIndex, -1);
        EXPECT_EQ(thing->prompt, 0);
        EXPECT_EQ(thing->personalNotes.Count(), 0u);
        EXPECT_GE(thing->x, -250);
        EXPECT_LE(thing->x, 250);
        EXPECT_GE(thing->y, 0.67f * 300);
        EXPECT_LE(thing->y, 300);
        EXPECT_NE(thing->timeUtc, 0);
    }
    EXPECT_EQ(Altar().altarThings.size(), 50u);
}

// The thing is closed to random finds, yet asking for it by ID still awards and reports it. The
// type is expected as the text "Moon", not as a number.
TEST_F(AltarFind, EachFindIsReportedWithItsIdAndTypeName) {
    AddThing("Altar_Moonstone_Full", false).type = AltarThingDefinition::AltarThingType::Moon;
    ASSERT_NE(Altar().InstantiateThing(nullptr, "Altar_Moonstone_Full"), nullptr);
    ASSERT_EQ(Reports("AltarThingFound"), 1);
    const auto& e = services.analytics.events.back();
    EXPECT_EQ(std::get<std::string>(e.parameters.at("thingId")), "Altar_Moonstone_Full");
    EXPECT_EQ(std::get<std::string>(e.parameters.at("thingType")), "Moon");
}

TEST_F(AltarFind, WithNothingRandomlyFindableARandomFindWarnsAndRecordsNothing) {
    // The first round has no definitions at all, the second has two that cannot be found at
    // random; both must end in the same warning.
    for (bool withThings : {false, true}) {
        Game().thingDefinitions.clear();
        if (withThings)
            for (const char* id : {"Altar_Moonstone_New", "Altar_Moonstone_Full"}) AddThing(id, false);
        engine::LogCapture log;
        EXPECT_EQ(Altar().InstantiateThing(nullptr, ""), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, NO_THING_WARNING));
        EXPECT_TRUE(Altar().altarThings.empty());
        EXPECT_EQ(Reports("AltarThingFound"), 0);
    }
}

TEST_F(AltarFind, ASpecificIdIsMatchedExactlyAndAnUnknownOneFindsNothing) {
    AddThing("Altar_Key", false);
    engine::LogCapture log;
    // Differs from the definition only in its capitals, which is enough to miss.
    EXPECT_EQ(Altar().InstantiateThing(nullptr, "altar_key"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, NO_THING_WARNING));
    ASSERT_NE(Altar().InstantiateThing(nullptr, "Altar_Key"), nullptr);
    // One record after two calls shows that the failed lookup left nothing behind.
    EXPECT_EQ(Altar().altarThings.size(), 1u);
}

// Each pick fails with a chance of about 0.35, so 300 picks should give around 105 failures and
// 195 finds. The bounds of 50 and 150 lie more than five standard deviations from those, so chance
// alone practically never fails the test.
TEST_F(AltarFind, WithOneOfTenFindableARandomFindSometimesFailsAndOtherwiseGivesThatOne) {
    for (int i = 0; i < 9; ++i) AddThing("Altar_Hidden" + std::to_string(i), false);
    AddThing("Altar_Pebble");
    engine::LogCapture log;
    int found = 0, failed = 0;
    for (int i = 0; i < 300; ++i) {
        const AltarThingDefinition* pick = AltarState::PickRandomThing(Game());
        if (!pick) {
            ++failed;
            continue;
        }
        ++found;
        EXPECT_EQ(pick->thingDefinitionID, "Altar_Pebble");
    }
    // (9/10)^10 is about 0.35.
    EXPECT_GT(failed, 50);
    EXPECT_GT(found, 150);
}

// The acorn is the sole definition, so both random finds must yield it. Comparing addresses then
// tells the first record from its otherwise similar twin.
TEST_F(AltarFind, ARandomFindMayRepeatAThingWhileUniqueLookupsFindTheFirstRecord) {
    AddThing("Altar_Acorn");
    Altar().InstantiateThing(nullptr, "");
    Altar().InstantiateThing(nullptr, "");
    ASSERT_EQ(Altar().altarThings.size(), 2u);
    EXPECT_EQ(AltarStateUtil::FindUniqueThing("Altar_Acorn"), &Altar().altarThings[0]);
    EXPECT_EQ(AltarStateUtil::FindUniqueThing("Altar_Shell"), nullptr);
}

// Two definitions are added and the second is asked for, so a lookup that merely returned the
// first would fail. A hash that belongs to no definition gives null.
TEST_F(AltarFind, DefinitionsAreFoundByTheHashOfTheirId) {
    AddThing("Altar_Acorn");
    AddThing("Altar_Key");
    const AltarThingDefinition* key = AltarGameDefinitionUtil::FindThingDefinition(StringHash("Altar_Key"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->thingDefinitionID, "Altar_Key");
    EXPECT_EQ(AltarGameDefinitionUtil::FindThingDefinition(StringHash("Altar_None")), nullptr);
}

TEST_F(AltarFind, AMoonThingIsMirroredByTheHemisphereOption) {
    struct Case {
        const char* hemisphere;  // null: no option stored
        bool isFlipped;
        bool mirrored;
    };
    // Without a stored option the result matches "Southern", which keeps the thing's own flip,
    // while "Northern" inverts it. Both flip values are tried for each, since a single one could
    // not tell keeping or inverting from a constant answer.
    for (Case c : {Case{nullptr, false, false}, Case{nullptr, true, true}, Case{"Southern", false, false},
                   Case{"Southern", true, true}, Case{"Northern", false, true}, Case{"Northern", true, false}}) {
        // Clears the option chosen by the previous row, so that rows without one really have none
        // stored.
        GameState::ResetInstance();
        if (c.hemisphere) GameState::Instance().optionsState.OnSelect(OptionsItemType::MoonHemisphere, c.hemisphere);
        EXPECT_EQ(AltarThingUtil::IsMoonFlipped(c.isFlipped), c.mirrored)
            << (c.hemisphere ? c.hemisphere : "none") << " flipped " << c.isFlipped;
    }
}
