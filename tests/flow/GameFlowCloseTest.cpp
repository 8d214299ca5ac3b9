/*
 * Plays whole passages of the game flow and checks where they end: rounds of a mini-game, spoken
 * lines, menus, tutorials and found things. Besides the state, the tests look at what a player
 * would notice, such as overlays left open, a room left dimmed or buttons left dead. Most of them
 * also require that no assertion was logged, which catches a close that runs twice or in the wrong
 * state. Waiting times are chosen around the fades, so shortening one can move a check into the
 * middle of a transition.
 */
#include <gtest/gtest.h>

#include "FlowRoom.h"
#include "platform/ui/Button.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

void SilenceCandle(FlowRoom& r) {
    // The candle is the first definition FlowRoom adds. All five levels are emptied, so there is
    // no line to speak whatever the mood is when the round ends.
    auto& effect = r.definitions->wenloObjects[0].configValues.effects[0];
    effect.veryGoodMoodText = effect.goodMoodText = effect.neutralMoodText = effect.badMoodText =
        effect.veryBadMoodText = {};
}

// Taps the bubble once it takes taps and waits for its fade-out.
void DismissVoice(FlowRoom& r) {
    // The bubble ignores taps at first. 0.35 seconds is past that time, and the 0.4 seconds
    // afterwards cover the fade-out.
    r.Wait(0.35);
    r.voice->TryCloseVoice();
    r.Wait(0.4);
}

// Presses the button component directly, without a touch, so what is tested is the reaction of the
// flow and not the hit test.
void PressMenuButton(FlowRoom& r) { r.flow->menuButton->Owner()->GetComponent<engine::Button>()->Press(); }

}  // namespace

TEST(GameFlowClose, ARoundEndsThroughTheLineOrWithoutOneIntoARestartOrTheRoom) {
    struct Case {
        bool restart;
        bool spoken;
    };
    // The four cases combine restart or not with spoken or silent. A silent round must end in the
    // same place as a spoken one, just without the stop at the bubble.
    for (Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "restart " << c.restart << ", spoken " << c.spoken);
        FlowRoom r(c.restart);
        // The lines have to go before the round finishes, since the flow asks for one then.
        if (!c.spoken) SilenceCandle(r);
        r.OpenCandle();
        // One tap finishes the test mini-game; the wait covers what follows up to the bubble or,
        // without a line, up to the next round or the room.
        r.game->Tap();
        r.Wait(0.6);
        if (c.spoken) {
            ASSERT_TRUE(r.In(InteractionState::Voice));
            // A newly reset game starts at the lowest mood, hence the very bad line.
            EXPECT_EQ(r.VoiceLine(), "Candle very bad");
            DismissVoice(r);
        }
        if (c.restart) {
            EXPECT_TRUE(r.In(InteractionState::Base));
            EXPECT_TRUE(r.miniGame->ActiveSelf());
            EXPECT_FALSE(r.host->_firstRound) << "the next round was prepared";
            // The new round first has to fade in before its menu may be opened.
            r.Wait(0.6);
            EXPECT_TRUE(r.host->CanStartMenu());
        } else {
            EXPECT_TRUE(r.In(RoomState::Base));
            EXPECT_FALSE(r.miniGame->ActiveSelf());
            EXPECT_TRUE(r.room->ActiveSelf());
            EXPECT_TRUE(r.flow->menuButton->interactable);
            EXPECT_TRUE(r.flow->moodBarButton->raycastTarget);
        }
        EXPECT_FALSE(r.flow->voiceCanvas->ActiveSelf());
        // Half a second more lets a late dimmer fade finish, so that one running on after the
        // close would show here.
        r.Step(30);
        EXPECT_NEAR(r.dim->alpha, 0, 1e-6f) << "the room is not left dimmed";
        // The text after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
    }
}

TEST(GameFlowClose, LeavingTheMiniGameClosesTheInteractionWithoutALine) {
    FlowRoom r;
    r.OpenCandle();
    // The candle still has its lines here, so the missing bubble comes from leaving early and not
    // from a lack of text.
    r.flow->CloseCurrentInteraction();
    r.Wait(0.6);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_FALSE(r.miniGame->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowClose, AnInstantCareSpeaksInTheRoom) {
    FlowRoom r;
    r.TapCat();
    // No frame passes between the tap and this check: the line starts within the tap itself.
    EXPECT_TRUE(r.In(RoomState::Voice));
    EXPECT_EQ(r.VoiceLine(), "Cat very bad");
    DismissVoice(r);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowClose, AnEmptyLineOutsideAnInteractionDoesNothingAtAll) {
    for (bool inMenu : {false, true}) {
        FlowRoom r;
        if (inMenu) r.flow->StartMainMenu();
        // The menu's own fade must be over before the values are recorded, or its progress would
        // look like a change made by the empty line.
        r.Wait(0.5);
        bool button = r.flow->menuButton->interactable;
        bool moodBar = r.flow->moodBarButton->raycastTarget;
        float dim = r.dim->alpha;
        auto before = r.Now();
        r.flow->StartVoice("");
        // A line of spaces counts as empty too.
        r.flow->StartVoice("   ");
        r.Wait(0.5);
        EXPECT_EQ(r.Now(), before);
        EXPECT_EQ(r.flow->menuButton->interactable, button);
        EXPECT_EQ(r.flow->moodBarButton->raycastTarget, moodBar);
        EXPECT_FLOAT_EQ(r.dim->alpha, dim);
        EXPECT_FALSE(r.flow->voiceCanvas->ActiveSelf());
        if (inMenu) {
            EXPECT_GT(r.mainMenu->mainMenuGroup->alpha, 0.99f) << "the main menu is not faded";
        }
    }
}

TEST(GameFlowClose, ALineFromTheMainMenuClosesTheMenuOnceTheBubbleIsIn) {
    FlowRoom r;
    r.flow->StartMainMenu();
    r.Wait(0.5);
    r.flow->StartVoice("Hello from the menu");
    // The menu stays the current state while the bubble fades in; the switch to the room follows
    // once the bubble is there.
    EXPECT_TRUE(r.In(MenuState::Base));
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Voice));
    EXPECT_FALSE(r.flow->mainMenuCanvas->ActiveSelf());
    EXPECT_FALSE(r.flow->menuButton->interactable) << "the bubble still covers the room";
    DismissVoice(r);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_TRUE(r.flow->menuButton->interactable);
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowClose, TappingTheBubbleAsSoonAsItTakesTapsNeverLeavesTheRoomDimmed) {
    FlowRoom r;
    r.flow->StartVoice("A line");
    // The first tap comes after 12 frames and is too early; 8 more frames bring the second to a
    // third of a second, where it is accepted. That is the earliest stretch in which a close can
    // meet a dimmer that is still fading in.
    r.Wait(0.2);
    r.voice->TryCloseVoice();
    EXPECT_EQ(r.voice->state, VoiceController::State::Active) << "too early";
    r.Wait(0.12);
    r.voice->TryCloseVoice();
    EXPECT_EQ(r.voice->state, VoiceController::State::Success);
    r.Wait(1.0);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_NEAR(r.dim->alpha, 0, 1e-6f) << "the bubble's fade-out replaced the dimmer's fade-in";
    // A dimmer that is invisible but still blocks raycasts would swallow the player's taps.
    EXPECT_FALSE(r.dim->blocksRaycasts);
}

TEST(GameFlowClose, TheMenuButtonActsOnlyWhereTheBackKeyWould) {
    FlowRoom r;
    r.flow->StartVoice("A line");
    PressMenuButton(r);
    EXPECT_TRUE(r.In(RoomState::Voice));
    EXPECT_FALSE(r.flow->mainMenuCanvas->ActiveSelf());
    // This closes the bubble at once, without a fade, so the tutorial can start in the same frame.
    r.flow->TryCloseVoice();

    r.flow->StartTutorial(MakeTutorial("T", {"t"}));
    PressMenuButton(r);
    EXPECT_TRUE(r.In(RoomState::Tutorial));
    r.flow->CloseTutorial();

    PressMenuButton(r);
    EXPECT_TRUE(r.In(MenuState::Base));
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowClose, TheBackKeyActsOnItsPressOnly) {
    FlowRoom r;
    // The key stays down until the release further below, across a full second of frames in which
    // the menu is closed and must stay closed.
    r.scene->Input().QueueKeyDown(engine::Key::Escape);
    r.Step();
    EXPECT_TRUE(r.In(MenuState::Base));
    r.mainMenu->CloseMainMenu();
    r.Wait(0.5);
    EXPECT_TRUE(r.In(RoomState::Base));
    r.Wait(0.5);
    EXPECT_TRUE(r.In(RoomState::Base)) << "holding the key does not open the menu again";
    r.scene->Input().QueueKeyUp(engine::Key::Escape);
    r.Step();

    r.flow->StartTutorial(MakeTutorial("T", {"t"}));
    r.PressEscape();
    EXPECT_TRUE(r.In(RoomState::Tutorial));
    r.flow->CloseTutorial();

    // OpenCandle waits for the fade-in, without which the flow would refuse to open the
    // interaction menu.
    r.OpenCandle();
    r.PressEscape();
    EXPECT_TRUE(r.In(InteractionState::Menu));
    EXPECT_TRUE(r.host->_pauseMiniGame);
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowClose, MenuTimersCloseOnceHoweverLongTheyRun) {
    FlowRoom r;
    r.flow->StartMainMenu();
    r.Wait(0.4);
    r.mainMenu->CloseMainMenu();
    // The second call must not start a second timer. Its close would find the flow in the room
    // already and log an assertion, which the last check would catch.
    r.mainMenu->CloseMainMenu();
    r.Wait(2);
    EXPECT_TRUE(r.In(RoomState::Base));

    r.OpenCandle();
    r.flow->StartInteractionMenu();
    r.Wait(0.4);
    r.interactionMenu->BackButton();
    r.Wait(2);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.host->_pauseMiniGame);
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(GameFlowFoundThings, AFindShowsThePopupUntilItIsTappedAway) {
    FlowRoom r;
    AltarState::AltarThing thing;
    thing.definitionID = "Feather";
    // The question mark shows whether the hook ran at all, because the expected ID is itself
    // empty.
    std::string askedFor = "?";
    GameFlowManager::hooks.instantiateThing = [&](engine::SceneObject*, const std::string& id) {
        askedFor = id;
        return &thing;
    };
    GameFlowManager::hooks.describeThing = [](const AltarState::AltarThing&, MoodText& text, engine::Sprite&) {
        // The text sits in the very bad level because a new game starts at that mood. The trailing
        // spaces are trimmed before the popup shows it.
        text.veryBadMoodText = {"A feather!  "};
        return true;
    };
    r.flow->StartFoundRandomThing(r.catButton);
    EXPECT_EQ(askedFor, "") << "an empty ID lets the altar choose";
    EXPECT_TRUE(r.In(RoomState::FoundThing));
    EXPECT_EQ(r.foundThing->foundThingText->text, "A feather!");
    r.Wait(0.2);
    r.foundThing->TryCloseFoundThing();
    EXPECT_EQ(r.foundThing->state, FoundThingController::State::Active);
    r.Wait(0.12);
    r.foundThing->TryCloseFoundThing();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_FALSE(r.flow->foundThingCanvas->ActiveSelf());
    r.Wait(1);
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowFoundThings, ASuppressedFindChangesTheAltarOnlyAndFlipInvertsTheThing) {
    FlowRoom r;
    AltarState::AltarThing thing;
    int made = 0;
    GameFlowManager::hooks.instantiateThing = [&](engine::SceneObject*, const std::string& id) {
        ++made;
        thing.definitionID = id;
        // Putting a copy on the altar is what lets the second call see that the thing has been
        // found already. The copy is made before the flow flips anything, so the checks below look
        // at the thing behind the returned pointer.
        GameState::Instance().state.altarState.altarThings.push_back(thing);
        return &thing;
    };
    r.flow->StartFoundSpecificThing(r.catButton, "TheMoon", false, true, true);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(thing.isFlipped);
    EXPECT_TRUE(r.In(RoomState::Base));
    r.flow->StartFoundSpecificThing(r.catButton, "TheMoon", false, true, false);
    EXPECT_EQ(made, 1) << "a unique thing already found is not found again";
    // The hook returns the same object again, which is still flipped from the first call. Flipping
    // inverts it, so it ends unflipped.
    r.flow->StartFoundSpecificThing(r.catButton, "TheMoon", true, true, true);
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(thing.isFlipped);
}

// A find that cannot be made is no answer of its own: the flow stays where it was, so the care
// chain's next line follows, in a mini-game as in the room.
TEST(GameFlowFoundThings, AFindThatCannotBeMadeLeavesTheFlowWhereItWas) {
    FlowRoom r;
    GameFlowManager::hooks.instantiateThing = [](engine::SceneObject*, const std::string&) {
        return static_cast<AltarState::AltarThing*>(nullptr);
    };
    r.OpenCandle();
    // Even a mini-game already marked to exit stays in its base state when the find fails.
    r.host->_shouldExit = true;
    r.flow->StartFoundRandomThing(r.candleButton);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.flow->foundThingCanvas->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty());
    // Building a second room resets the globals while the first still exists, so the first is not
    // used from here on.
    FlowRoom room;
    room.flow->StartFoundRandomThing(room.catButton);
    EXPECT_TRUE(room.In(RoomState::Base)) << "in the room nothing happens";
}

TEST(GameFlowClose, TheTryClosesOfTheMenusFadeThroughTheMenusAndUndimTheRoom) {
    FlowRoom r;
    r.flow->StartMainMenu();
    r.Wait(0.4);
    // This goes through the flow rather than the menu's own button, and must still fade: hence the
    // wait, and the checks that the dimmer is gone and the menu button fully visible.
    r.flow->TryCloseMainMenu();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_NEAR(r.dim->alpha, 0, 1e-6f);
    EXPECT_NEAR(r.flow->menuButton->alpha, 1, 1e-6f);

    r.OpenCandle();
    r.flow->StartInteractionMenu();
    r.Wait(0.4);
    r.flow->TryCloseInteractionMenu();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.host->_pauseMiniGame);
    EXPECT_NEAR(r.dim->alpha, 0, 1e-6f);
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}
