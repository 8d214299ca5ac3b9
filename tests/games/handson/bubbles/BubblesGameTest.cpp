/*
 * Runs the kaleidoscope in a bare scene and steps it by hand to check its cycle. A fixture builds
 * the game with a cycle of three seconds, and the tests set a mood, open the game, step a counted
 * number of frames and read its fields. At 30 frames a second a cycle takes 90 frames, and the
 * frame counts in the tests are chosen to land before or after its middle or its end. The last
 * test stands apart and checks the component that destroys what touches it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/DefinitionManager.h"
#include "games/handson/bubbles/BubblesGame.h"
#include "games/handson/bubbles/BubblesGameScene.h"
#include "games/handson/bubbles/BubblesTuning.h"
#include "games/handson/bubbles/DestroyOnContact.h"
#include "games/handson/bubbles/FlockingAlgorithm.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "state/GameState.h"

using namespace wenlo;
using State = BubblesGame::State;

namespace {

// The kaleidoscope alone with short cycles: 3 seconds, four wedges, few petals.
struct BubblesCycle : ::testing::Test {
    // Declared before the scene so that it is built first and outlives it.
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene;
    // Both pointers are borrowed from the scene and are invalid once it is reset.
    BubblesGame* game = nullptr;
    WenloMiniGame* host = nullptr;

    BubblesCycle() {
        GameState::ResetInstance();
        scene = std::make_unique<engine::Scene>();
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        managers->AddComponent<DefinitionManager>();
        scene->Add(std::move(managers));
        BubblesTuning tuning;
        tuning.lifetime = 3;
        tuning.wedges = 4;
        tuning.emitRate = 20;
        // From very good to very bad mood: 12 petals at the top, 4 at the bottom.
        tuning.petalResolutions = {12, 10, 8, 6, 4};
        engine::SceneObject* root = scene->Add(BuildBubblesGame(tuning));
        // The flag lets the search find the game while its object is still inactive, as it is
        // until Open().
        game = root->GetComponentInChildren<BubblesGame>(true);
        host = game->host;
        host->definitionID = "bubbles";
    }
    ~BubblesCycle() override {
        // The scene goes first, so its objects are torn down before the shared state is reset.
        scene.reset();
        GameState::ResetInstance();
    }
    void SetMood(float mood) { GameState::Instance().state.SetMood(mood); }
    void Open() {
        game->Owner()->SetActive(true);
        // One frame lets the game start, and it counts towards the cycle.
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Step(1.0f / 30);
    }
    // Down, move and up each get a frame of their own, so the game sees them one after the other.
    void Stroke() {
        scene->Input().QueueTouchDown(0, {400, 700});
        Step();
        scene->Input().QueueTouchMove(0, {430, 720});
        Step();
        scene->Input().QueueTouchUp(0, {430, 720});
        Step();
    }
};

}  // namespace

TEST_F(BubblesCycle, PetalsFillTheCycleAndEveryWedgeDrawsThemAll) {
    SetMood(50);
    Open();
    EXPECT_EQ(game->state, State::Active);
    EXPECT_FALSE(services.app.screenSleepAllowed) << "the screen stays awake";
    // With the frame from Open() this makes 46, just past the 45 that are half of the cycle.
    Step(45);
    const int count = game->petalResolutions.GetValue(GameState::Instance().state.CalculateCurrentMoodLevel());
    EXPECT_EQ(game->currentResolution, count) << "all out by the middle of the cycle";
    EXPECT_EQ(game->CycleFlock()->Count(), static_cast<size_t>(count));
    for (engine::ParticleSystem* wedge : game->syncPetals) EXPECT_EQ(wedge->ParticleCount(), count);
    game->Owner()->SetActive(false);
    EXPECT_TRUE(services.app.screenSleepAllowed) << "the screen may sleep again";
}

TEST_F(BubblesCycle, AnUntouchedCycleStartsAgainAndATouchedOneFinishesTheRound) {
    SetMood(50);
    Open();
    // 100 frames are about 3.3 seconds, so the first cycle is over and the second has begun. The
    // stroke falls in the second, and the next 100 frames pass its end.
    Step(100);
    EXPECT_EQ(game->state, State::Active);
    EXPECT_FALSE(host->RoundEnded()) << "three seconds passed untouched";
    EXPECT_LT(game->timeLeft, 3.0f);
    Stroke();
    EXPECT_TRUE(game->touched);
    Step(100);
    EXPECT_EQ(game->state, State::Success);
    EXPECT_TRUE(host->RoundEnded());
}

TEST_F(BubblesCycle, AMoodChangeMidCycleKeepsTheCyclesFlockAndPetals) {
    SetMood(10);
    Open();
    FlockingAlgorithm* first = game->CycleFlock();
    EXPECT_EQ(first, game->flocking_VeryBadMood);
    // The frames add up to 21 here and 61 after the next steps, both inside the first cycle of 90.
    // At 101 the second cycle runs, and at 151 it is past its middle, so all 12 petals are out.
    Step(20);
    SetMood(95);
    // The choice follows the mood at once, while the flock of the running cycle stays the one
    // picked at its start.
    EXPECT_EQ(game->ChooseFlockingAlgorithm(), game->flocking_VeryGoodMood);
    Step(40);
    EXPECT_EQ(game->CycleFlock(), first);
    EXPECT_EQ(game->currentResolution, 4) << "the very bad count";
    EXPECT_EQ(first->Count(), 4u);
    Step(40);
    EXPECT_EQ(game->CycleFlock(), game->flocking_VeryGoodMood) << "the next cycle takes the new level";
    Step(50);
    EXPECT_EQ(game->currentResolution, 12);
}

TEST_F(BubblesCycle, ClosingDuringACycleCancelsAndLeaves) {
    SetMood(50);
    Open();
    Step(5);
    game->OnCloseButton();
    EXPECT_EQ(game->state, State::Cancel);
    EXPECT_TRUE(host->_shouldExit);
    EXPECT_FALSE(host->_shouldRestart);
    EXPECT_TRUE(host->RoundEnded());
}

TEST_F(BubblesCycle, NothingMovesWhileAMenuCoversIt) {
    SetMood(50);
    Open();
    Step(10);
    host->_pauseMiniGame = true;
    const float left = game->timeLeft;
    Step(30);
    // An exact comparison is right here, since a paused game must not subtract anything at all.
    EXPECT_EQ(game->timeLeft, left);
    EXPECT_TRUE(game->sourcePetal->IsPaused());
    host->_pauseMiniGame = false;
    Step();
    EXPECT_LT(game->timeLeft, left);
}

TEST(DestroyOnContact, WhatEntersItsAreaIsDestroyed) {
    engine::FakeServices services;
    engine::Scene scene;
    auto trap = std::make_unique<engine::SceneObject>("Trap");
    // Radii of 50 and 20 touch when the centres are less than 70 apart: 400 is clear of that, 10
    // is well inside.
    trap->AddComponent<engine::CircleCollider2D>()->radius = 50;
    trap->AddComponent<DestroyOnContact>();
    auto bubble = std::make_unique<engine::SceneObject>("Bubble");
    bubble->Transform().anchoredPosition = {400, 0};
    bubble->AddComponent<engine::CircleCollider2D>()->radius = 20;
    scene.Add(std::move(trap));
    engine::SceneObject* b = scene.Add(std::move(bubble));
    scene.Step(1.0f / 60);
    EXPECT_FALSE(b->IsDestroyed()) << "still apart";
    b->Transform().anchoredPosition = {10, 0};
    scene.Step(1.0f / 60);
    scene.Step(1.0f / 60);
    // Looked up by name, because the pointer b may no longer be valid once the object is
    // destroyed.
    EXPECT_EQ(scene.FindObject("Bubble", true), nullptr);
}
