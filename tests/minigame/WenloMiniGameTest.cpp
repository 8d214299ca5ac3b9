/*
 * Drives a mini-game host through fades, ends and restarts frame by frame, and checks layer
 * opacity, flags, log warnings and the analytics events that result. The fixture tests open the
 * game, step the scene's time, then end the round by finishing, cancelling or tapping. An end is
 * accepted only for an opened round, so Open has to come first. With the default step a full fade
 * moves opacity by 0.2 a frame, which explains the frame counts: 2 frames give 0.4, and 7 are past
 * the end. Two tests without the fixture cover a host that has no layers or no game id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "minigame/TestMiniGame.h"
#include "minigame/TestMiniGameScene.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/CanvasGroup.h"
#include "state/GameState.h"

using namespace wenlo;
using engine::CanvasGroup;
using FadeState = WenloMiniGame::FadeState;

namespace {

// The test mini-game alone in a scene, opened and restarted the way the game flow does it:
// by switching the host's object on, off and on.
struct Host : ::testing::Test {
    // Declared before the scene: members are destroyed in reverse order, so the fakes outlive the
    // objects that report to them.
    engine::FakeServices services;
    engine::Scene scene;
    // The scene owns the tree, and the pointers below are borrowed from it. Each initialiser uses
    // an earlier member, so the declaration order must be kept.
    engine::SceneObject* root = scene.Add(BuildTestMiniGame(WenloMiniGameId::Tarot));
    engine::SceneObject* interaction = root->Find("TestMiniGameInteraction");
    engine::SceneObject* background = root->Find("TestMiniGameBackground");
    WenloMiniGame* host = interaction->GetComponent<WenloMiniGame>();
    TestMiniGame* game = interaction->GetComponent<TestMiniGame>();
    engine::SceneObject bedroomObject{"Candle Button"};
    WenloObjectEffectDefinition effect;

    // Runs after the member initialisers, so the tree already exists when the shared GameState is
    // reset. The destructor resets it again so that nothing carries over into the next test.
    Host() { GameState::ResetInstance(); }
    ~Host() override { GameState::ResetInstance(); }

    // The host has to be told about the start before its object is switched on, because switching
    // on begins the round: the state is already FadeIn when this returns, without a frame having
    // run.
    void Open() {
        host->OnStartMiniGame(&bedroomObject, "Candle", effect);
        interaction->SetActive(true);
    }
    // The object has to go off first, since the new round begins with the change from off to on.
    // Callers step some frames beforehand to let the panels fade.
    void Restart() {
        interaction->SetActive(false);
        host->OnRestartMiniGame(effect);
        interaction->SetActive(true);
    }
    // With the default dt, ten frames are one second of play.
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    float Alpha(CanvasGroup* g) const { return g->alpha; }
    // Compares the whole name, so MiniGameEnd does not also count MiniGameTarotEnd.
    int EventsNamed(const std::string& name) const {
        int n = 0;
        for (auto& e : services.analytics.events) n += e.name == name;
        return n;
    }
    // Returns the first MiniGameEnd found, so a test that looks at a second use must clear the
    // events before it. With no such event the result is -1, which cannot pass for an expected
    // duration.
    double ReportedPlayDuration() const {
        for (auto& e : services.analytics.events)
            if (e.name == "MiniGameEnd") return std::get<double>(e.parameters.at("playDuration"));
        return -1;
    }
};

}  // namespace

// A first round fades the canvases and leaves the panels at 1. The state may change only when the
// fade is complete: after 4 frames opacity has come to about 0.8, so it must still be FadeIn.
TEST_F(Host, TheFirstRoundFadesEveryLayerInThenCountsAsIn) {
    Open();
    EXPECT_EQ(host->fadeState, FadeState::FadeIn);
    EXPECT_TRUE(background->ActiveSelf()) << "the background layer is switched on with the game";
    // The comparison depends on order: the interaction layer comes before the background in both
    // lists.
    EXPECT_EQ(host->canvases, (std::vector<CanvasGroup*>{host->interactionCanvas, host->backgroundCanvas}));
    EXPECT_EQ(host->panels, (std::vector<CanvasGroup*>{host->interactionPanel, host->backgroundPanel}));
    EXPECT_EQ(Alpha(host->interactionCanvas), 0);
    EXPECT_EQ(Alpha(host->interactionPanel), 1) << "panels are whole in a first round";

    Step(2);
    EXPECT_NEAR(Alpha(host->interactionCanvas), 0.4f, 1e-4f);
    EXPECT_NEAR(Alpha(host->backgroundCanvas), 0.4f, 1e-4f);
    EXPECT_FALSE(host->CanStartMenu());
    Step(2);
    EXPECT_EQ(host->fadeState, FadeState::FadeIn);

    Step(3);
    EXPECT_EQ(host->fadeState, FadeState::In);
    EXPECT_TRUE(host->CanStartMenu());
    EXPECT_EQ(Alpha(host->interactionCanvas), 1);
    EXPECT_EQ(Alpha(host->backgroundCanvas), 1);
    EXPECT_TRUE(services.analytics.events.empty()) << "the care object reports the start, not the host";
}

TEST_F(Host, AFinishForGoodReportsTheEndFadesTheLayersOutAndClosesTheLayers) {
    Open();
    Step(8);
    host->FinishMiniGame(false, true, 1);
    EXPECT_FALSE(host->_shouldRestart);
    EXPECT_TRUE(host->_shouldExit);
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 1) << "reported as the fade-out begins";
    EXPECT_EQ(EventsNamed("MiniGameTarotEnd"), 1);
    EXPECT_EQ(host->fadeState, FadeState::FadeOut);
    EXPECT_FALSE(host->CanStartMenu());

    // Three frames take 0.6 off the full 1 and leave 0.4. Four more would carry it below 0, so the
    // fade has to stop at exactly 0.
    Step(3);
    EXPECT_NEAR(Alpha(host->interactionCanvas), 0.4f, 1e-4f);
    EXPECT_NEAR(Alpha(host->backgroundCanvas), 0.4f, 1e-4f);
    Step(4);
    EXPECT_EQ(host->fadeState, FadeState::Out);
    EXPECT_EQ(Alpha(host->interactionCanvas), 0);

    interaction->SetActive(false);
    EXPECT_FALSE(background->ActiveSelf()) << "closing the interaction switches its other layers off";
    // Both lists are emptied on switching off, so the next opening does not start with old
    // entries.
    EXPECT_TRUE(host->canvases.empty());
    EXPECT_TRUE(host->panels.empty());
}

// A restart is not the end of the use, so no event is sent, and the canvases stay at 1 while the
// panels fade in their place.
TEST_F(Host, ARoundThatRestartsFadesOnlyItsPanelsAndReportsNothing) {
    Open();
    Step(8);
    host->FinishMiniGame(true, true, 1);
    EXPECT_TRUE(host->_shouldRestart);
    EXPECT_FALSE(host->_shouldExit);
    Step(3);
    EXPECT_NEAR(Alpha(host->interactionPanel), 0.4f, 1e-4f);
    EXPECT_EQ(Alpha(host->interactionCanvas), 1) << "the layers stay while the panels go";
    Step(4);
    EXPECT_EQ(host->fadeState, FadeState::Out);
    EXPECT_TRUE(services.analytics.events.empty());

    Restart();
    EXPECT_FALSE(host->_firstRound);
    EXPECT_EQ(host->fadeState, FadeState::FadeIn);
    EXPECT_EQ(Alpha(host->interactionCanvas), 1) << "the interaction layer is back at once";
    EXPECT_EQ(Alpha(host->interactionPanel), 0);
    // The two layers come back differently. The interaction canvas is whole at once and only its
    // panel rises, while the background canvas waits at 0 although its panel is already fading in.
    EXPECT_EQ(Alpha(host->backgroundCanvas), 0);
    Step(2);
    EXPECT_NEAR(Alpha(host->interactionPanel), 0.4f, 1e-4f);
    EXPECT_NEAR(Alpha(host->backgroundPanel), 0.4f, 1e-4f);
    Step(5);
    EXPECT_EQ(host->fadeState, FadeState::In);
    EXPECT_EQ(Alpha(host->backgroundCanvas), 1) << "the background layer appears whole once its panel is in";
    EXPECT_EQ(Alpha(host->interactionPanel), 1);
}

// The timer also runs through the fade-out between rounds: 20 frames, 6 of fading and 14 of the
// next round make 40, or 4.0 seconds. Without the fade it would be 3.4.
TEST_F(Host, ThePlayTimeIsSummedOverEveryRoundOfAUse) {
    Open();
    Step(20);
    host->FinishMiniGame(true, true, 1);
    Step(6);
    Restart();
    Step(14);
    host->FinishMiniGame(false, false, 1);
    EXPECT_NEAR(ReportedPlayDuration(), 4.0, 1e-3);

    Step(6);
    interaction->SetActive(false);
    // Without this the helper would find the first use's 4.0 again.
    services.analytics.events.clear();
    Open();
    Step(10);
    host->CancelMiniGame();
    EXPECT_NEAR(ReportedPlayDuration(), 1.0, 1e-3) << "a new use starts the timer again";
}

// The fade-out starts from the 0.4 reached so far and is spread over more than four frames. At a
// fixed 0.2 a frame opacity would be 0 after two, and the strict comparison in the loop would fail
// on the third.
TEST_F(Host, ACancelDuringTheFadeInStopsItAndFadesOut) {
    Open();
    Step(2);
    host->CancelMiniGame();
    EXPECT_EQ(host->fadeState, FadeState::FadeOut);
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 1);
    EXPECT_TRUE(host->_shouldExit);
    float last = Alpha(host->interactionCanvas);
    for (int i = 0; i < 4; ++i) {
        Step(1);
        EXPECT_LT(Alpha(host->interactionCanvas), last) << "the fade-in no longer raises the layer";
        last = Alpha(host->interactionCanvas);
        EXPECT_EQ(host->fadeState, FadeState::FadeOut) << "never in, and not yet out";
    }
    Step(3);
    EXPECT_EQ(host->fadeState, FadeState::Out);
    EXPECT_EQ(Alpha(host->interactionCanvas), 0);
    EXPECT_EQ(Alpha(host->backgroundCanvas), 0);
    // These frames give a fade-in that was still running the time to show itself by raising the
    // layer or changing the state.
    Step(10);
    EXPECT_EQ(host->fadeState, FadeState::Out);
    EXPECT_EQ(Alpha(host->interactionCanvas), 0);
}

// The fade-in is cut off at 0.4, but a restarting round fades only panels. The canvases therefore
// have to jump to 1, or they would stay partly transparent.
TEST_F(Host, AFinishThatRestartsDuringTheFadeInShowsTheLayersWhole) {
    Open();
    Step(2);
    host->FinishMiniGame(true, true, 1);
    EXPECT_EQ(Alpha(host->interactionCanvas), 1);
    EXPECT_EQ(Alpha(host->backgroundCanvas), 1);
    Step(8);
    EXPECT_EQ(Alpha(host->interactionCanvas), 1) << "only the panels fade out";
    EXPECT_EQ(Alpha(host->interactionPanel), 0);
    EXPECT_EQ(host->fadeState, FadeState::Out);
}

TEST_F(Host, OnlyTheFirstEndOfARoundCounts) {
    Open();
    Step(8);
    // Capturing starts here, so the three warnings belong to the second finish, the cancel and the
    // finish sent in the middle of the fade-out. That last one asks for a restart and must not get
    // it.
    engine::LogCapture log;
    host->FinishMiniGame(false, true, 1);
    host->FinishMiniGame(false, true, 1);
    host->CancelMiniGame();
    Step(3);
    host->FinishMiniGame(true, true, 1);
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 1);
    EXPECT_TRUE(host->_shouldExit) << "the ignored calls change no flag";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("has already ended"));
    // With the 3 frames above this makes 7, enough for one fade-out, so the refused calls did not
    // begin it anew.
    Step(4);
    EXPECT_EQ(host->fadeState, FadeState::Out);

    interaction->SetActive(false);
    services.analytics.events.clear();
    Open();
    Step(8);
    host->FinishMiniGame(false, true, 1);
    EXPECT_EQ(EventsNamed("MiniGameEnd"), 1) << "a new round may end again";
}

// Open is not called, so the host is still Out, and each of the two ways to end is refused with
// one warning.
TEST_F(Host, AnEndWhileTheGameIsNotRunningIsIgnored) {
    engine::LogCapture log;
    host->FinishMiniGame(false, true, 1);
    host->CancelMiniGame();
    EXPECT_TRUE(services.analytics.events.empty());
    EXPECT_EQ(host->fadeState, FadeState::Out);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

// Both providers supply tarotDeck, and the value of the one added later is reported. The 5
// parameters are the game's name, its index, the play time and the two settings.
TEST_F(Host, TheEndReportCarriesTheLastProvidersCustomization) {
    host->AddCustomizationSettingsProvider([] {
        return WenloMiniGame::CustomizationSettings{{"tarotDeck", std::string("deck_old")}};
    });
    host->AddCustomizationSettingsProvider([] {
        return WenloMiniGame::CustomizationSettings{{"tarotReversals", std::string("Reversals On")},
                                                    {"tarotDeck", std::string("deck_moon")}};
    });
    Open();
    // 125 frames of 0.1 seconds give the 12.5 expected below.
    Step(125);
    host->FinishMiniGame(false, true, 1);
    ASSERT_EQ(services.analytics.events.size(), 2u);
    // The general event comes first and the one named after the game second, so the indices
    // matter.
    const auto& end = services.analytics.events[0].parameters;
    EXPECT_EQ(end.size(), 5u);
    EXPECT_EQ(std::get<std::string>(end.at("gameName")), "Tarot");
    EXPECT_EQ(std::get<int64_t>(end.at("gameIndex")), 13);
    EXPECT_NEAR(std::get<double>(end.at("playDuration")), 12.5, 1e-3);
    EXPECT_EQ(std::get<std::string>(end.at("tarotDeck")), "deck_moon");
    EXPECT_EQ(std::get<std::string>(end.at("tarotReversals")), "Reversals On");
    EXPECT_EQ(services.analytics.events[1].name, "MiniGameTarotEnd");
    EXPECT_EQ(services.analytics.events[1].parameters.size(), 3u);
}

// With nothing to fade, both state changes happen inside the calls themselves, which is why the
// scene is not stepped here.
TEST(HostWithoutLayers, IsInAtOnceAndFinishesInTheSameFrame) {
    engine::FakeServices services;
    engine::Scene scene;
    GameState::ResetInstance();
    auto tree = std::make_unique<engine::SceneObject>("Bare");
    auto* host = tree->AddComponent<WenloMiniGame>();
    host->gameId = WenloMiniGameId::Journal;
    // Switched off before it joins the scene, so the host is not activated until OnStartMiniGame
    // has been called.
    tree->SetActive(false);
    engine::SceneObject* object = scene.Add(std::move(tree));
    engine::SceneObject bedroomObject{"Journal Button"};

    host->OnStartMiniGame(&bedroomObject, "Journal", WenloObjectEffectDefinition{});
    object->SetActive(true);
    EXPECT_EQ(host->fadeState, WenloMiniGame::FadeState::In);
    host->FinishMiniGame(false, true, 1);
    EXPECT_EQ(host->fadeState, WenloMiniGame::FadeState::Out);
    ASSERT_EQ(services.analytics.events.size(), 2u);
    EXPECT_EQ(services.analytics.events[1].name, "MiniGameJournalEnd");
    GameState::ResetInstance();
}

TEST(HostWithoutLayers, AMissingGameIdIsLoggedWithTheObjectsName) {
    engine::FakeServices services;
    engine::Scene scene;
    // The capture has to exist before the tree is added, because adding the active object is what
    // logs the error.
    engine::LogCapture log;
    auto tree = std::make_unique<engine::SceneObject>("Unnamed Game");
    tree->AddComponent<WenloMiniGame>();
    scene.Add(std::move(tree));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unnamed Game"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gameId"));
}

// A tap counts only once the game has run and while it is not paused. The accepted tap ends the
// round, with the restart flag following restartAfterFinish, and returns the game to Wait.
TEST_F(Host, TheTestGameFinishesOnATapOnceItPlays) {
    game->restartAfterFinish = true;
    Open();
    game->Tap();
    EXPECT_EQ(host->fadeState, FadeState::FadeIn) << "not playing before its first frame";
    Step(8);
    host->_pauseMiniGame = true;
    game->Tap();
    EXPECT_EQ(host->fadeState, FadeState::In) << "a paused game ignores taps";
    host->_pauseMiniGame = false;
    game->Tap();
    EXPECT_EQ(host->fadeState, FadeState::FadeOut);
    EXPECT_TRUE(host->_shouldRestart);
    EXPECT_EQ(game->state, TestMiniGame::State::Wait);
}
