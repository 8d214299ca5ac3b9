/*
 * Follows a mini-game round from the tap in the bedroom to the spoken line, with the host standing
 * between the care object and the game flow. The tests press the button, advance the room frame by
 * frame with Step, and compare the host's fade, the object's state, the main canvas and the
 * recorded events. Timing matters because finishing, cancelling and restarting take effect only
 * after a fade has run.
 */
#include <gtest/gtest.h>

#include <variant>

#include "care/CareTestSupport.h"
#include "care/WenloObjectControllerScene.h"
#include "minigame/TestMiniGame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using namespace wenlo;
using wenlo::test::CareRoom;
using wenlo::test::EffectWithLines;
using FadeState = WenloMiniGame::FadeState;

namespace {

// The host between the game flow and a care object: "candle" with the test mini-game, tapped
// in the bedroom. The flow's main canvas tells what the flow heard: it goes off when the
// interaction is in and on again when it is on its way out.
struct HostInTheRoom : ::testing::Test, CareRoom {
    // Members are built in the order written: host and game are looked up inside the definition
    // made here. CareRoom, as a base, is ready before them all.
    WenloObjectDefinition& definition = AddCareObject("candle", {EffectWithLines("Candle")});
    engine::SceneObject* bedroomObject = scene->Add(
        BuildWenloObject("Candle Button", "candle", {0, 0}, {120, 160}, engine::Color::Hex(0xE8C07A)));
    engine::SceneObject* mainCanvas = managers->CreateChild("MainCanvas");
    WenloMiniGame* host = definition.miniGame->GetComponentInChildren<WenloMiniGame>(true);
    TestMiniGame* game = definition.miniGame->GetComponentInChildren<TestMiniGame>(true);

    HostInTheRoom() {
        flow->mainCanvas = mainCanvas;
        // Fixed here because the mood of 56.997 expected after one use from 50 depends on it.
        definition.configValues.effects[0].strength = 10;
        Step();
    }

    WenloObjectState& Candle() { return State("candle"); }
    void Tap() { bedroomObject->GetComponent<engine::Button>()->Press(); }
};

}  // namespace

TEST_F(HostInTheRoom, TheFlowHearsThatTheInteractionIsInOnceItHasFadedIn) {
    Tap();
    ASSERT_EQ(flow->state, GameFlowState::Interaction);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(mainCanvas->ActiveSelf()) << "still fading in, frame " << i;
        Step();
    }
    // Seven frames in all: the fade is still running after four and done by the seventh.
    Step(2);
    EXPECT_EQ(host->fadeState, FadeState::In);
    EXPECT_FALSE(mainCanvas->ActiveSelf());
    EXPECT_EQ(EventsNamed("MiniGameStart"), 1) << "the care object reports the start; the host does not";
}

TEST_F(HostInTheRoom, ACancelDuringTheFadeInIsNeverHeardAsInAndCancelsAfterTheFadeOut) {
    SetMood(50);
    Tap();
    Step(2);
    game->OnCloseButton();
    EXPECT_TRUE(mainCanvas->ActiveSelf());
    // The end is reported on closing, but the object stays in its round until the fade-out is
    // over.
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 1);
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(mainCanvas->ActiveSelf()) << "frame " << i;
        EXPECT_EQ(Candle().currentState, WenloObjectState::State::MiniGame) << "not cancelled before the fade-out ends";
    }
    Step(2);
    EXPECT_EQ(Candle().currentState, WenloObjectState::State::Idle);
    EXPECT_EQ(Candle().totalUses, 0);
    EXPECT_FLOAT_EQ(Mood(), 50);
    EXPECT_EQ(flow->state, GameFlowState::Room) << "the empty line of a cancel closes the interaction";
    EXPECT_TRUE(mainCanvas->ActiveSelf());
}

TEST_F(HostInTheRoom, ASecondFinishInTheSameRoundChangesNothing) {
    SetMood(50);
    Tap();
    // Eight frames are enough to complete a fade, in or out.
    Step(8);
    // No frame passes between these three calls, so the last two meet a round that is already on
    // its way out.
    host->FinishMiniGame(false, true, 1);
    host->FinishMiniGame(false, true, 1);
    host->CancelMiniGame();
    Step(8);
    EXPECT_NEAR(Mood(), 56.997f, 0.001f) << "one effect";
    EXPECT_EQ(Candle().totalUses, 1);
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 1);
    EXPECT_EQ(SpokenLine(), "Candle neutral");
}

TEST_F(HostInTheRoom, ARoundThatRestartsComesBackWithOnlyItsPanelsFading) {
    SetMood(50);
    game->restartAfterFinish = true;
    Tap();
    Step(8);
    game->Tap();
    Step(8);
    EXPECT_EQ(Candle().totalUses, 1);
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 0) << "a round that restarts reports nothing";
    ASSERT_EQ(SpokenLine(), "Candle neutral") << "the first round speaks";

    DismissVoice();
    EXPECT_EQ(flow->state, GameFlowState::Interaction);
    // Dismissing the voice line has started the second round. The canvas stays opaque, and only
    // the panel fades in again from 0.
    EXPECT_FALSE(host->_firstRound);
    EXPECT_EQ(host->fadeState, FadeState::FadeIn);
    EXPECT_EQ(host->interactionCanvas->alpha, 1);
    EXPECT_EQ(host->interactionPanel->alpha, 0);
    Step(8);
    EXPECT_EQ(host->fadeState, FadeState::In);

    // Must be switched off before the tap; otherwise this round would restart as well and report
    // no end.
    game->restartAfterFinish = false;
    game->Tap();
    Step(8);
    EXPECT_EQ(Candle().totalUses, 2);
    ASSERT_EQ(EventsNamed("MiniGameEnd"), 1);
    for (auto& e : services.analytics.events)
        if (e.name == "MiniGameEnd") {
            EXPECT_NEAR(std::get<double>(e.parameters.at("playDuration")), 2.4, 1e-3) << "both rounds, from the tap";
        }
}
