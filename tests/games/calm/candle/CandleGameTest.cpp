/*
 * Builds the candle game's object tree in a bare scene on fake services and drives it frame by
 * frame, without the rest of the app. The fixture creates the tree and registers the care object;
 * each test then activates the interaction, steps time and reads the components directly.
 * Customizations have to be in the game state before activation, and sensor readings before the
 * steps that should use them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/DefinitionManager.h"
#include "games/calm/candle/CandleGame.h"
#include "games/calm/candle/CandleGameScene.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

// One frame at 60 frames a second, in seconds.
constexpr float FRAME = 1 / 60.f;

// The candle's own scene on fake services, for the care object "candle".
class CandleScene : public ::testing::Test {
protected:
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::SceneObject* interaction = nullptr;
    CandleGame* candle = nullptr;
    WenloMiniGame* host = nullptr;

    // Starts from a fresh GameState, then gives the host its definition ID and registers the
    // matching object before a test activates the interaction.
    void SetUp() override {
        GameState::ResetInstance();
        auto owner = std::make_unique<engine::SceneObject>("Game");
        owner->Transform().Stretch();
        owner->AddComponent<DefinitionManager>();
        engine::SceneObject* root = owner->AddChild(BuildCandleGame());
        interaction = root->Find("CandleInteraction");
        candle = interaction->GetComponent<CandleGame>();
        host = interaction->GetComponent<WenloMiniGame>();
        host->definitionID = "candle";
        GameState::Instance().RegisterWenloObject("candle");
        // The scene takes ownership here. Moving the unique_ptr does not move the object itself,
        // so the raw pointers taken above still point into the tree.
        scene->Add(std::move(owner));
    }
    void TearDown() override {
        // The scene goes before the state is reset, so its components are destroyed while the
        // state they worked with still exists.
        scene.reset();
        GameState::ResetInstance();
    }
    void Step(float seconds) {
        // Runs whole frames until `seconds` is reached, so time is rounded up: Step(FRAME) is
        // exactly one frame, and a shorter positive time is one frame too.
        for (float t = 0; t < seconds; t += FRAME) scene->Step(FRAME);
    }
    // Looked up afresh on each call; null while the candle has no glow object, hence the ASSERT_NE
    // before the first use.
    engine::Image* Glow() { return candle->glow ? candle->glow->GetComponent<engine::Image>() : nullptr; }
};

TEST_F(CandleScene, TheScreenStaysAwakeWhileTheCandleIsOpen) {
    interaction->SetActive(true);
    EXPECT_FALSE(services.app.screenSleepAllowed);
    interaction->SetActive(false);
    EXPECT_TRUE(services.app.screenSleepAllowed);
}

TEST_F(CandleScene, TheChosenGlowAndWaxAreUsedAndAnUnknownOneFallsBackToTheFirst) {
    // SetUp registered the candle last, so the last record is the candle's.
    auto& record = GameState::Instance().objectStates.back();
    record.customizations.push_back({CustomizationItemType::CandleGlow, "glow_moonlight"});
    record.customizations.push_back({CustomizationItemType::CandleWax, "wax_unknown"});
    interaction->SetActive(true);
    Step(FRAME);
    EXPECT_EQ(candle->customizationGlowIndex, 1);
    EXPECT_EQ(candle->customizationWaxIndex, 0);
    ASSERT_NE(Glow(), nullptr);
    EXPECT_EQ(Glow()->color, candle->definition.glows[1].glowStart);
    const auto settings = candle->GetCustomizationSettings();
    EXPECT_EQ(std::get<std::string>(settings.at("candleGlow")), "glow_moonlight");
    // The settings report the wax in use, not the unknown ID still held in the record.
    EXPECT_EQ(std::get<std::string>(settings.at("candleWax")), "wax_cream");
}

TEST_F(CandleScene, ALitCandleGoesRoundItsGlowInAMinuteAndTurnsItsFlameWithThePhone) {
    interaction->SetActive(true);
    Step(0.1f);
    ASSERT_EQ(candle->state, CandleGame::State::Unlit);
    // Lighting takes effect within the call: the state is Active before another frame is stepped.
    candle->OnInteractWithCandle();
    ASSERT_EQ(candle->state, CandleGame::State::Active);
    services.sensors.acceleration = {0.5f, -0.87f, 0};
    Step(30);
    EXPECT_FALSE(host->_midInteraction);
    EXPECT_NEAR(candle->flameContainer->Transform().rotation, 45, 3.1f) << "inside the dead band of the wanted 45";
    const engine::Color halfway = Glow()->color;
    EXPECT_NE(halfway, candle->glowStart) << "the glow moves towards its end colour";
    // 30 + 31 seconds carry the burn just past the 60-second glow, which is what turns
    // _midInteraction on.
    Step(31);
    EXPECT_TRUE(host->_midInteraction);
    // Still one entry after the glow has come round: lighting writes it, a new round does not.
    EXPECT_EQ(GameState::Instance().state.candleState.candleEntries.size(), 1u);
    // A pause holds the candle.
    host->_pauseMiniGame = true;
    const float timer = candle->burn.timer;
    Step(5);
    // Exact equality is right here, since a held timer is not written at all.
    EXPECT_EQ(candle->burn.timer, timer);
}

}  // namespace
