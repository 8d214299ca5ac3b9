/*
 * Tests the altar shelf from its bare arithmetic up to the whole scene. The first tests call the
 * rules for boards, steps, fill objects and backdrops directly. The AltarShelf fixture then builds
 * the altar's scene on fake services: a test places its records in the GameState singleton, opens
 * the shelf, advances frames by hand and compares the spawned things with their records. Records
 * come before Open, and Saved reads them back from the same state the game writes to. The last
 * test switches the fill objects on and off without the shelf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "altar/AltarFillStateController.h"
#include "altar/AltarGame.h"
#include "altar/AltarGameScene.h"
#include "altar/AltarShelfRules.h"
#include "altar/AltarThingController.h"
#include "altar/AltarThingDetailView.h"
#include "altar/AltarThingGrid.h"
#include "altar/AltarThingGridElement.h"
#include "config/DefinitionManager.h"
#include "customization/InteractionLooks.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

// Sixty steps make a second, so Step(180) below lets three seconds pass.
constexpr float FRAME = 1 / 60.f;
// The scene's boards (top, width): 420 (340), 210 (620), 0 (440); the floor is at -210 and a
// thing is 120 tall.
constexpr float HALF = 60;

TEST(AltarShelfRules, AThingRestsOnTheHighestBoardUnderItThatIsWideEnough) {
    // Each board is its top and its width. The tops are not those of the scene, but the widths
    // are.
    const std::vector<AltarShelfRules::Shelf> boards = {{330, 340}, {150, 620}, {-60, 440}};
    struct Case {
        const char* what;
        float x, bottom, rest;
    };
    // A board counts if its top is at or below the thing's bottom and x is within half its width.
    // At x 200 the top board, 340 wide, ends at 170, so the thing drops to 150. At x 250 with its
    // bottom at 100, the board at 150 is already above it and the low one ends at 220, which
    // leaves the floor at -300.
    const std::vector<Case> cases = {
        {"just found, above the middle board", 100, 250, 150},
        {"above the top board", 0, 400, 330},
        {"beside the top board", 200, 400, 150},
        {"past the narrow low board", 250, 100, -300},
        {"on the low board", -200, 100, -60},
        {"exactly on a board", 0, 150, 150},
        {"below every board", 0, -200, -300},
        {"on the far left", -320, 400, -300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AltarShelfRules::CalculateShelfHeight(boards, -300, c.x, c.bottom), c.rest) << c.what;
}

TEST(AltarShelfRules, AStepNeverOvershootsAndNeverMakesANaN) {
    // The speed is passed in and changed by the step, so it carries over from frame to frame.
    float speed = 0;
    engine::Vec2 p = AltarShelfRules::Step({0, 100}, {0, 0}, speed, FRAME, 100, 5000);
    EXPECT_FLOAT_EQ(speed, 100);
    EXPECT_NEAR(p.y, 100 - 100 * FRAME, 1e-3f);
    // At nearly 5000 a frame covers about 83 units, far more than the 10 that are left, so the
    // move has to be cut short at the target.
    speed = 4990;
    p = AltarShelfRules::Step({0, 10}, {0, 0}, speed, FRAME, 100, 5000);
    EXPECT_NEAR(p.y, 0, 1e-4f) << "the last step lands on the point";
    // A frame time of zero, below zero or NaN must leave the point where it was. The speed is set
    // again for every value because the call may change it.
    for (float dt : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
        speed = 50;
        p = AltarShelfRules::Step({3, 4}, {0, 0}, speed, dt, 100, 5000);
        EXPECT_EQ(p, (engine::Vec2{3, 4})) << dt;
    }
    // With start and target the same the direction has no length, and dividing by that length
    // would give NaN.
    speed = 50;
    p = AltarShelfRules::Step({3, 4}, {3, 4}, speed, FRAME, 100, 5000);
    EXPECT_EQ(p, (engine::Vec2{3, 4})) << "a zero-length move";
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(AltarFillState, OneFillObjectPerFoundThingsAndNoneForAZeroRate) {
    struct Case {
        int things, per, available, shown;
    };
    // The division drops the remainder: 7 things at 3 each show 2. 30 things would give 10 but are
    // capped at the 4 available, and a rate of zero or less shows none instead of dividing by it.
    const std::vector<Case> cases = {{7, 3, 5, 2}, {2, 3, 5, 0}, {30, 3, 4, 4}, {7, 0, 5, 0}, {7, -2, 5, 0}, {0, 3, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AltarFillStateController::FillCount(c.things, c.per, c.available), c.shown)
            << c.things << " things, " << c.per << " per fill object";
}

TEST(AltarBackdrops, TheShelfHasOneBackdropForEveryCatalogueLookInTheSameOrder) {
    engine::FakeServices services;
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    DefinitionManager* definitions = owner->AddComponent<DefinitionManager>();
    // Adding the owner hands it to the scene but does not move the object, so the pointer to the
    // manager stays good. The manager is in place before the backdrops are filled in.
    scene.Add(std::move(owner));
    FillAltarBackdrops();
    const auto& backdrops = definitions->interactionDefinitions.altarGameDefinition.customization;
    const auto& looks = InteractionLooks::Of(CustomizationItemType::AltarBackground);
    // The sizes have to match before the loop, which indexes both lists with one counter.
    ASSERT_EQ(backdrops.size(), looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(backdrops[i].customizationID, looks[i].id);
        EXPECT_TRUE(backdrops[i].background.Valid());
    }
}

// The altar's own scene on fake services, with three thing definitions and records placed by
// each test.
class AltarShelf : public ::testing::Test {
protected:
    // Declared before the scene, so it is destroyed after it.
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    // These pointers reach into the tree the scene owns; they are good from SetUp until TearDown
    // drops the scene.
    DefinitionManager* definitions = nullptr;
    engine::SceneObject* interaction = nullptr;
    AltarGame* game = nullptr;
    WenloMiniGame* host = nullptr;

    void SetUp() override {
        // The state is a singleton shared by the tests in this process, so it is emptied before
        // and after each one.
        GameState::ResetInstance();
        auto owner = std::make_unique<engine::SceneObject>("Game");
        owner->Transform().Stretch();
        definitions = owner->AddComponent<DefinitionManager>();
        auto& things = definitions->interactionDefinitions.altarGameDefinition.thingDefinitions;
        for (const char* id : {"Acorn", "Shell", "Card"}) {
            AltarThingDefinition& d = things.emplace_back();
            d.thingDefinitionID = id;
            d.title = id;
            d.meaningList = {std::string("The ") + id + ". It means something."};
            d.secondaryMeaningList = {"Secondly."};
            d.extendedMeaningList = {"Further."};
        }
        // The last one added is the card, the only one of the three that can read as reversed.
        things.back().type = AltarThingDefinition::AltarThingType::Tarot;
        engine::SceneObject* root = owner->AddChild(BuildAltarGame());
        interaction = root->Find("AltarInteraction");
        game = interaction->GetComponent<AltarGame>();
        host = interaction->GetComponent<WenloMiniGame>();
        host->definitionID = "altar";
        scene->Add(std::move(owner));
    }
    // The scene goes first, so its components are gone by the time the state they work on is
    // reset.
    void TearDown() override {
        scene.reset();
        GameState::ResetInstance();
    }

    // Use the returned reference at once, since adding another record may move the earlier ones;
    // Saved looks a record up afresh. The defaults give a thing on the shelf with no drawing order
    // of its own yet.
    AltarState::AltarThing& Record(const std::string& id, float x, float y, bool onAltar = true, int sibling = -1) {
        AltarState::AltarThing& t = GameState::Instance().state.altarState.altarThings.emplace_back();
        t.definitionID = id;
        t.x = x;
        t.y = y;
        t.onAltar = onAltar;
        t.siblingIndex = sibling;
        return t;
    }
    AltarState::AltarThing& Saved(size_t i) { return GameState::Instance().state.altarState.altarThings[i]; }
    // The one frame lets the game set itself up, and things may already begin to fall in it.
    void Open() {
        interaction->SetActive(true);
        Step(1);
    }
    void Close() { interaction->SetActive(false); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene->Step(FRAME);
    }
    // Looks a thing up by its record's index, not by its place among the spawned things, as the
    // two differ once a record is not shown. Gives null for such a record, so At may be used only
    // for things on the shelf.
    AltarThingController* Thing(size_t record) {
        for (AltarThingController* t : game->spawnedThings)
            if (t->RecordIndex() == record) return t;
        return nullptr;
    }
    engine::Vec2 At(size_t record) { return Thing(record)->Owner()->Transform().anchoredPosition; }
    // The canvas point of a spot in the things' space.
    engine::Vec2 Canvas(engine::Vec2 local) { return game->thingsParent->Transform().LocalToWorld().Apply(local); }
};

TEST_F(AltarShelf, ThingsFallOntoTheBoardUnderThemPastNarrowOnesOrToTheFloor) {
    // Its bottom is at 380 - 60 = 320, already under the top board at 420, so the next one down at
    // 210 takes it.
    Record("Acorn", 100, 380);   // a new find: onto the wide middle board
    // Its bottom at 90 is under the middle board, and the low board reaches only to 220.
    Record("Shell", 250, 150);   // beside the narrow low board: to the floor
    Record("Acorn", -100, 150);  // onto the low board
    Record("Shell", 0, -200);    // its bottom below the no-fall line: it stays
    Open();
    Step(180);
    EXPECT_NEAR(At(0).y, 210 + HALF, 0.2f);
    EXPECT_NEAR(At(1).y, -210 + HALF, 0.2f);
    EXPECT_NEAR(At(2).y, 0 + HALF, 0.2f);
    // Compared without leeway, as a thing that does not fall must not move at all.
    EXPECT_FLOAT_EQ(At(3).y, -200);
    EXPECT_EQ(At(0).x, 100);
    // Resting things write their place into their records.
    EXPECT_NEAR(Saved(1).y, -210 + HALF, 0.2f);
}

TEST_F(AltarShelf, ARecordWithoutADefinitionOrOffTheShelfIsNotShown) {
    Record("Acorn", 0, 300);
    Record("Gone", 0, 300);
    Record("Shell", 0, 300, false);
    Open();
    ASSERT_EQ(game->spawnedThings.size(), 1u);
    // The index is that of the saved record.
    EXPECT_EQ(game->spawnedThings[0]->RecordIndex(), 0u);
}

TEST_F(AltarShelf, AReleasedThingKeepsWhereItsLiftedPictureWasAndFallsFromThere) {
    Record("Acorn", 0, 270);
    Open();
    Step(10);
    AltarThingController* thing = Thing(0);
    engine::PointerEventData data;
    data.position = Canvas({0, 270});
    thing->OnBeginDrag(data);
    EXPECT_EQ(game->GetActiveThing(), thing);
    EXPECT_FALSE(thing->button->interactable) << "a drag is no tap";
    data.position = Canvas({-100, 80});
    thing->OnDrag(data);
    // A second and a half, enough for the lift to finish and the thing to catch up with the
    // finger.
    Step(90);
    // Followed the finger, and the picture rose the whole lift in its second.
    EXPECT_NEAR(At(0).x, -100, 0.2f);
    EXPECT_NEAR(At(0).y, 80, 0.2f);
    EXPECT_NEAR(thing->thingImage->Owner()->Transform().anchoredPosition.y, 70, 0.01f);
    // The thing is at 80 and its picture 70 above it. Letting go moves the thing up to 150 and the
    // picture's offset back to 0, so nothing jumps on the screen; the leeway of 2 is for the first
    // frame of the fall.
    thing->OnEndDrag(data);
    Step(1);
    EXPECT_NEAR(At(0).y, 150, 2.f) << "it stays where its picture was";
    EXPECT_NEAR(thing->thingImage->Owner()->Transform().anchoredPosition.y, 0, 0.01f);
    EXPECT_TRUE(thing->button->interactable);
    Step(120);
    EXPECT_NEAR(At(0).y, 0 + HALF, 0.2f) << "then falls onto the low board";
    // The whole drag, with its many frames, is reported once.
    EXPECT_EQ(services.analytics.events.size(), 1u);
    EXPECT_EQ(services.analytics.events[0].name, "AltarThingMoved");
}

TEST_F(AltarShelf, AThingHeldWhereItIsOrDraggedBelowTheFloorNeverGoesNaN) {
    Record("Acorn", 0, 210);
    Open();
    AltarThingController* thing = Thing(0);
    engine::PointerEventData data;
    data.position = Canvas({0, 210});
    thing->OnBeginDrag(data);
    // No time passes and the finger is right on the thing, so both the frame time and the distance
    // are zero.
    scene->Step(0);
    Step(5);
    EXPECT_TRUE(std::isfinite(At(0).x) && std::isfinite(At(0).y));
    // Far below the floor. The thing is stopped at -297 + 60 - 70 = -307, where its picture,
    // lifted by 70, is at -237 and just reaches down to -297.
    data.position = Canvas({0, -900});
    thing->OnDrag(data);
    Step(120);
    // Held above the bottom line by half its picture, less the lift.
    EXPECT_NEAR(At(0).y, -297 + HALF - 70, 0.5f);
    thing->OnEndDrag(data);
    // Another frame without time, now at the start of the fall.
    scene->Step(0);
    Step(60);
    EXPECT_TRUE(std::isfinite(At(0).x) && std::isfinite(At(0).y));
}

TEST_F(AltarShelf, TheDrawingOrderSurvivesClosingAndReopening) {
    // The saved orders 2, 0 and 1 put the shell at the back, then the card, then the acorn, which
    // reads as records 1, 2, 0.
    Record("Acorn", -100, 270, true, 2);
    Record("Shell", 0, 270, true, 0);
    Record("Card", 100, 270, true, 1);
    Open();
    // Lists the record indices from back to front, passing over children that are not things.
    auto order = [&] {
        std::vector<int> records;
        for (size_t i = 0; i < game->thingsParent->ChildCount(); ++i)
            if (auto* t = game->thingsParent->Child(i)->GetComponent<AltarThingController>())
                records.push_back(static_cast<int>(t->RecordIndex()));
        return records;
    };
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0}));
    // Dragging the shell draws it on top.
    engine::PointerEventData data;
    data.position = Canvas({0, 270});
    // Picking it up is enough to bring it to the front, without a move; the other two keep their
    // order between them.
    Thing(1)->OnBeginDrag(data);
    Thing(1)->OnEndDrag(data);
    game->SaveState();
    EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
    Close();
    Step(2);
    Open();
    EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
}

TEST_F(AltarShelf, RemovingPutsAThingInTheInventoryAndChoosingItPutsItBack) {
    Record("Acorn", 100, 300);
    Record("Shell", 0, 210, false);
    Record("Gone", 0, 210, false);
    Open();
    Step(180);
    // A copy, since the thing itself is gone once it is removed.
    const engine::Vec2 rested = At(0);
    game->OnClickThing(Thing(0));
    ASSERT_TRUE(game->detailView->Owner()->ActiveSelf());
    // Acts on the thing the detail view was opened for, so the click on the thing has to come
    // first.
    game->detailView->OnRemoveButtonClick();
    Step(1);
    EXPECT_FALSE(Saved(0).onAltar);
    EXPECT_TRUE(game->spawnedThings.empty());
    EXPECT_EQ(Saved(0).y, rested.y) << "its last place is kept";

    game->OnShelfButtonClick(0);
    ASSERT_EQ(game->thingGrid->elements.size(), 3u);
    // The record without a definition shows the placeholder and cannot be chosen.
    AltarThingGridElement* gone = game->thingGrid->elements[2];
    EXPECT_EQ(gone->image->sprite.textureName, "altar/unknown_thing");
    EXPECT_FALSE(gone->button->interactable);
    // Calling the handler directly gets past the disabled button, so the element itself has to
    // refuse; the grid staying open shows that nothing was chosen.
    gone->OnThingButtonClick();
    EXPECT_TRUE(game->thingGrid->Owner()->ActiveSelf());

    game->thingGrid->elements[0]->OnThingButtonClick();  // the acorn, first in saved order
    Step(1);
    EXPECT_TRUE(Saved(0).onAltar);
    ASSERT_NE(Thing(0), nullptr);
    // It rested right on its board, so it has nowhere to fall in the frame that has passed.
    EXPECT_EQ(At(0), rested);
    EXPECT_TRUE(game->thingGrid->elements.empty());
}

TEST_F(AltarShelf, AnEmptyInventoryShowsOnlyItsText) {
    Record("Acorn", 0, 210);
    Open();
    // The only record is on the shelf, which leaves the inventory nothing to list.
    game->OnShelfButtonClick(0);
    EXPECT_TRUE(game->thingGrid->elements.empty());
    EXPECT_TRUE(game->thingGrid->emptyInvText->Owner()->ActiveSelf());
    EXPECT_FALSE(game->thingGrid->scrollView->ActiveSelf());
    game->thingGrid->OnCloseButtonClick();
    EXPECT_FALSE(game->thingGrid->Owner()->ActiveSelf());
    EXPECT_EQ(game->spawnedThings.size(), 1u);
}

TEST_F(AltarShelf, TheDetailViewStoresADefaultMeaningAndAReversedCardShowsItsReversedOne) {
    Record("Acorn", 0, 210);
    // Set before opening, so the card is reversed from the start.
    Record("Card", 100, 210).isFlipped = true;
    Open();
    AltarThingDetailView* view = game->detailView;
    game->OnClickThing(Thing(0));
    // Just opening the view writes the composed meaning under key 0, with no edit by the player.
    EXPECT_EQ(Saved(0).personalNotes.Entries().at(0), "The Acorn. It means something. Further.");
    EXPECT_TRUE(view->flipButton->ActiveSelf());
    EXPECT_FALSE(view->reverseButton->ActiveSelf());
    view->OnFlipButtonClick();
    EXPECT_TRUE(Saved(0).isFlipped);
    // From here on edits go to key 2, and the meaning under key 0 is not their target.
    view->OnPromptChange(2);
    view->OnEditNote("From the park");
    EXPECT_EQ(Saved(0).prompt, 2);
    EXPECT_EQ(Saved(0).personalNotes.Entries().at(2), "From the park");
    // Undo goes back to the text the prompt had before the edit, which was empty.
    view->OnUndoNoteButtonClick();
    EXPECT_EQ(Saved(0).personalNotes.Entries().at(2), "");
    view->OnCloseButtonClick();
    EXPECT_LT(Thing(0)->thingImage->Owner()->Transform().localScale.x, 0) << "drawn flipped on the shelf";

    game->OnClickThing(Thing(1));
    // Reversed, the card takes the secondary text, where the upright acorn took the extended one.
    EXPECT_EQ(Saved(1).personalNotes.Entries().at(0), "The Card Reversed. It means something. Secondly.");
    EXPECT_TRUE(view->reverseButton->ActiveSelf());
    EXPECT_TRUE(view->reverseCorrectArrow->ActiveSelf());
    EXPECT_FALSE(view->reverseReverseArrow->ActiveSelf());
    // The same click that flipped the acorn turns the card upright again, and the arrows change
    // places.
    view->OnFlipButtonClick();
    EXPECT_TRUE(view->reverseReverseArrow->ActiveSelf());
    view->OnCloseButtonClick();
    // An upright card has no turn left on the shelf, while the acorn's flip was read from its
    // mirrored scale.
    EXPECT_EQ(Thing(1)->Owner()->Transform().rotation, 0);
}

}  // namespace

namespace {

TEST(AltarFillState, SwitchingOnShowsOneFillObjectForEveryThreeFinds) {
    engine::FakeServices services;
    GameState::ResetInstance();
    // Four of the seven are on the shelf. Seven at three each show 2 fill objects, but the four
    // alone would show 1, so the count of 2 proves that the others are included.
    for (int i = 0; i < 7; ++i) GameState::Instance().state.altarState.altarThings.emplace_back().onAltar = i % 2 == 0;
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Altar");
    // Off while it is put together, so that the first SetActive(true) below really switches it on.
    owner->SetActive(false);
    auto* fill = owner->AddComponent<AltarFillStateController>();
    for (int i = 0; i < 5; ++i) fill->fillObjects.push_back(owner->CreateChild("Fill" + std::to_string(i)));
    engine::SceneObject* altar = scene.Add(std::move(owner));
    // Switching on again must give the same count and not add to what was shown before.
    for (int round = 0; round < 3; ++round) {
        altar->SetActive(true);
        int shown = 0;
        for (auto* o : fill->fillObjects) shown += o->ActiveSelf();
        EXPECT_EQ(shown, 2) << "on the shelf or not, every find counts";
        altar->SetActive(false);
    }
    GameState::ResetInstance();
}

}  // namespace
