/*
 * Follows a chosen customization from the call to its effects: the ID is lower-cased and stored
 * per item type, the matching catalogue item's actions run, and subscribers hear of it if the
 * stored ID changed. The fixture gives those effects somewhere to land: a rug whose colour can
 * change, a crystals care object with a record, and a list of received changes. The choices live
 * in the GameState singleton, so it and the other game globals are reset around each test. Later
 * tests replay stored choices through OnStart and let a mini-game read the care object's record
 * instead of the catalogue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "care/WenloObjectController.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/CustomizationRules.h"
#include "flow/GameFlowHooks.h"
#include "state/CustomizationStateHelper.h"
#include "customization/MiniGameCustomization.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

using Change = std::tuple<CustomizationItemType, std::string, std::string>;

// A rug with an image, a crystals care object, and a catalogue whose IDs are written in mixed
// case.
class Customization : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the scene and destroyed after it.
    engine::FakeServices services;
    engine::Scene scene;
    // This pointer and the next two point into the object tree that SetUp hands to the scene, so
    // they are valid only while the scene keeps that tree.
    DefinitionManager* definitions = nullptr;
    engine::Image* rug = nullptr;
    engine::SceneObject* crystals = nullptr;
    std::vector<Change> changes;
    // Declared after the list its callback writes to, so the subscription is destroyed first and
    // cannot reach a dead list.
    engine::Subscription listening;

    static constexpr engine::Color BLUE{0.2f, 0.3f, 0.9f, 1};

    // Both resets come first, so that the care object registered here and the subscription made
    // here belong to the fresh state and are not wiped again.
    void SetUp() override {
        GameState::ResetInstance();
        ResetGameGlobals();
        auto owner = std::make_unique<engine::SceneObject>("Game");
        definitions = owner->AddComponent<DefinitionManager>();
        rug = owner->CreateChild("Rug")->AddComponent<engine::Image>();
        crystals = owner->CreateChild("Crystals");
        crystals->AddComponent<WenloObjectController>()->definitionID = "crystals";
        // Only the ownership moves. The objects stay at their addresses, so the rug and crystals
        // pointers taken above remain usable.
        scene.Add(std::move(owner));
        GameState::Instance().RegisterWenloObject("crystals");

        AddItem("Cream", CustomizationItemType::BedroomRug, "Cream", ColorAction(engine::Color::White()));
        AddItem("Blue", CustomizationItemType::BedroomRug, "Deep Blue", ColorAction(BLUE));
        // The pack's catalogue ID and the ID it writes differ on purpose: choosing "RosePack" must
        // leave "crystals_rose" on the record, which shows which of the two was written.
        CustomizationAction pack;
        pack.type = CustomizationActionType::Interaction;
        pack.target = crystals;
        pack.customizationID = "crystals_rose";
        AddItem("RosePack", CustomizationItemType::CrystalsPack, "Rose", pack);

        listening = CustomizationStateHelper::Subscribe(
            [this](CustomizationItemType t, std::string o, std::string n) { changes.emplace_back(t, o, n); });
    }
    // Runs before the fixture's members are destroyed, so the scene still exists while the globals
    // are cleared.
    void TearDown() override {
        ResetGameGlobals();
        GameState::ResetInstance();
    }

    // The target is the scene object that owns the image, not the image itself, so applying the
    // action has to find the image on it.
    CustomizationAction ColorAction(engine::Color color) {
        CustomizationAction a;
        a.type = CustomizationActionType::Color;
        a.target = rug->Owner();
        a.color = color;
        return a;
    }
    // Gives each item exactly one action and keeps the ID in the case it was passed in, which the
    // letter-case tests depend on.
    void AddItem(const std::string& id, CustomizationItemType type, const std::string& name, CustomizationAction a) {
        CustomizationItemDefinition& item = definitions->customizationItems.emplace_back();
        item.itemID = id;
        item.type = type;
        item.defaultName = name;
        item.actions.push_back(a);
    }
    CustomizationState& State() { return GameState::Instance().customizationState; }
    // Registration doubles as the lookup: for an ID that is already known it returns the existing
    // record, so the tests can read back what a selection wrote there.
    WenloObjectState& CrystalsState() { return GameState::Instance().RegisterWenloObject("crystals"); }
};

}  // namespace

// The first choice reports an empty old ID because nothing was stored before. The second reports
// "blue" to "cream" and overwrites the entry of its type, so one entry remains.
TEST_F(Customization, ChoosingAnItemStoresItRunsItsActionsAndTellsTheLists) {
    State().OnSelect(CustomizationItemType::BedroomRug, "Blue");
    EXPECT_EQ(State().GetCustomization(CustomizationItemType::BedroomRug), "blue");
    EXPECT_EQ(rug->color, BLUE);
    EXPECT_EQ(changes, (std::vector<Change>{{CustomizationItemType::BedroomRug, "", "blue"}}));

    State().OnSelect(CustomizationItemType::BedroomRug, "cream");
    EXPECT_EQ(rug->color, engine::Color::White());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], (Change{CustomizationItemType::BedroomRug, "blue", "cream"}));
    EXPECT_EQ(State().states.size(), 1u) << "one entry per type";
}

TEST_F(Customization, IdsMatchInAnyLetterCase) {
    for (const char* id : {"blue", "BLUE", "bLuE"}) {
        // Whitened in each round, so a blue rug proves that this spelling ran the actions and is
        // not left over from the round before.
        rug->color = engine::Color::White();
        State().OnSelect(CustomizationItemType::BedroomRug, id);
        EXPECT_EQ(rug->color, BLUE) << id;
        EXPECT_EQ(State().GetCustomization(CustomizationItemType::BedroomRug), "blue") << id;
    }
    EXPECT_EQ(changes.size(), 1u) << "the same item in another case is no change";
}

TEST_F(Customization, ChoosingTheSameItemAgainRunsItsActionsButIsNoChange) {
    State().OnSelect(CustomizationItemType::BedroomRug, "Blue");
    // Without this the rug would still be blue from the first choice, and the check below could
    // not tell whether the second choice ran anything.
    rug->color = engine::Color::White();
    State().OnSelect(CustomizationItemType::BedroomRug, "Blue");
    EXPECT_EQ(rug->color, BLUE);
    EXPECT_EQ(changes.size(), 1u);
}

// An unknown ID replaces the stored one but has no actions to run. The rug therefore stays blue
// from the earlier choice while the display name falls back to "Cream", so the two can disagree.
TEST_F(Customization, AnIdOutsideTheCatalogueIsStoredAndChangesNothingElse) {
    State().OnSelect(CustomizationItemType::BedroomRug, "Blue");
    State().OnSelect(CustomizationItemType::BedroomRug, "Tartan");
    EXPECT_EQ(State().GetCustomization(CustomizationItemType::BedroomRug), "tartan");
    EXPECT_EQ(rug->color, BLUE);
    EXPECT_EQ(State().GetBedroomRugName(), "Cream");
    EXPECT_TRUE(CrystalsState().customizations.empty());
}

// Guards against matching items by hash alone. Only the first ID is in the catalogue; if equal
// hashes were enough, choosing the second would paint the rug blue, show the name "First" and
// report no change.
TEST_F(Customization, TwoIdsWithTheSameHashAreStillTwoItems) {
    const std::string first = "look1022789", second = "look1239192";
    // The premise of the test: if the hash function changes and this fails, a new colliding pair
    // is needed. Both IDs are already in lower case, so they come back unaltered in the change
    // entry below.
    ASSERT_EQ(StringHash(first), StringHash(second));
    AddItem(first, CustomizationItemType::BedroomRug, "First", ColorAction(BLUE));
    State().OnSelect(CustomizationItemType::BedroomRug, first);
    rug->color = engine::Color::White();
    State().OnSelect(CustomizationItemType::BedroomRug, second);
    EXPECT_EQ(rug->color, engine::Color::White()) << "the other item's actions must not run";
    EXPECT_EQ(State().GetBedroomRugName(), "Cream");
    ASSERT_EQ(changes.size(), 2u) << "a change between the two is a change";
    EXPECT_EQ(changes[1], (Change{CustomizationItemType::BedroomRug, first, second}));
}

TEST_F(Customization, DisplayNamesComeFromTheCatalogueOrTheCallersDefault) {
    EXPECT_EQ(State().GetCustomization(CustomizationItemType::BedroomRug), "");
    EXPECT_EQ(State().GetBedroomRugName(), "Cream");
    // The fixture adds no duvet items, so this name can only be a default. The same goes for the
    // cat eyes below, where the default is passed in by the caller.
    EXPECT_EQ(State().GetBedroomDuvetName(), "Blank");
    State().OnSelect(CustomizationItemType::BedroomRug, "blue");
    EXPECT_EQ(State().GetBedroomRugName(), "Deep Blue");
    EXPECT_EQ(State().GetItemDisplayName(CustomizationItemType::CatEyes, "Green"), "Green");
}

TEST_F(Customization, AnInteractionItemWritesTheChoiceOnTheCareObjectsRecord) {
    State().OnSelect(CustomizationItemType::CrystalsPack, "rosepack");
    ASSERT_EQ(CrystalsState().customizations.size(), 1u);
    EXPECT_EQ(CrystalsState().customizations[0].type, CustomizationItemType::CrystalsPack);
    EXPECT_EQ(CrystalsState().customizations[0].customizationID, "crystals_rose");
    // The other spelling leads to the same item, whose action runs again. It has to overwrite the
    // entry of its type instead of appending a second one.
    State().OnSelect(CustomizationItemType::CrystalsPack, "RosePack");
    EXPECT_EQ(CrystalsState().customizations.size(), 1u) << "the entry of the type is reused";
}

// Calls the action directly, without a selection. The rug's object has no care controller, and the
// second target is null; neither may crash or write to the crystals' record.
TEST_F(Customization, AnInteractionActionWithoutACareObjectDoesNothing) {
    CustomizationAction a;
    a.type = CustomizationActionType::Interaction;
    a.target = rug->Owner();
    a.customizationID = "x";
    a.ApplyCustomization(CustomizationItemType::CatEyes);
    a.target = nullptr;
    a.ApplyCustomization(CustomizationItemType::CatEyes);
    EXPECT_TRUE(CrystalsState().customizations.empty());
}

TEST_F(Customization, TheStartReplaysEveryStoredChoiceAndSkipsUnknownOnes) {
    // Installed before OnStart is called, so the rules are in place when the start runs.
    CustomizationRules::Install();
    // Written straight into the list, past OnSelect, so the IDs are not lower-cased and no change
    // is reported. The unknown duvet sits in the middle: the crystals entry after it is applied
    // only if the replay goes on past it.
    State().states = {{CustomizationItemType::BedroomRug, "BLUE"},
                      {CustomizationItemType::BedroomDuvet, "nowhere"},
                      {CustomizationItemType::CrystalsPack, "rosepack"}};
    GameState::Instance().OnStart();
    EXPECT_EQ(rug->color, BLUE);
    ASSERT_EQ(CrystalsState().customizations.size(), 1u);
    EXPECT_EQ(CrystalsState().customizations[0].customizationID, "crystals_rose");
    EXPECT_TRUE(changes.empty()) << "a replay is no change";
}

TEST_F(Customization, AfterTheResetTheStartAppliesNothing) {
    CustomizationRules::Install();
    State().OnSelect(CustomizationItemType::BedroomRug, "blue");
    State().ResetCustomization();
    // The selection above painted the rug blue. From white, any replay of a leftover choice would
    // show.
    rug->color = engine::Color::White();
    GameState::Instance().OnStart();
    EXPECT_EQ(rug->color, engine::Color::White());
    EXPECT_EQ(State().GetCustomization(CustomizationItemType::BedroomRug), "");
}

TEST_F(Customization, AListenerStopsHearingWhenItsSubscriptionEnds) {
    // Assigning an empty subscription ends the old one. The selection that follows is still made,
    // but the callback no longer runs.
    listening = {};
    State().OnSelect(CustomizationItemType::BedroomRug, "blue");
    EXPECT_TRUE(changes.empty());
}

// The lookup is generic over the list's element type, since it accepts a struct local to this
// test. Index 0 is both the position of the first look and the fallback, so only the
// "crystals_rose" case at index 1 proves a real match.
TEST_F(Customization, AMiniGameFindsItsChosenLookOrFallsBackToItsFirst) {
    struct Pack {
        std::string customizationID;
    };
    const std::vector<Pack> packs = {{"crystals_default"}, {"crystals_rose"}, {"crystals_ice"}};
    EXPECT_EQ(MiniGameCustomization::GetCustomizationIndex("crystals", CustomizationItemType::CrystalsPack, packs), 0);
    State().OnSelect(CustomizationItemType::CrystalsPack, "rosepack");
    int index = MiniGameCustomization::GetCustomizationIndex("crystals", CustomizationItemType::CrystalsPack, packs);
    EXPECT_EQ(index, 1);
    // The report pairs the given key with the ID found at the index, so index 1 yields
    // "crystals_rose".
    EXPECT_EQ(MiniGameCustomization::GetReport("crystalsPack", packs, index),
              (engine::AnalyticsParameters{{"crystalsPack", std::string("crystals_rose")}}));
    // A stored choice the mini-game does not know: its default look.
    CrystalsState().customizations[0].customizationID = "crystals_gone";
    EXPECT_EQ(MiniGameCustomization::GetCustomizationIndex("crystals", CustomizationItemType::CrystalsPack, packs), 0);
    // An object ID with no stored choice also gives index 0, not an error value.
    EXPECT_EQ(MiniGameCustomization::GetCustomizationIndex("nobody", CustomizationItemType::CrystalsPack, packs), 0);
}
