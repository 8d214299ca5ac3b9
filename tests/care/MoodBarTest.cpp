/*
 * Checks how the mood is shown to the player: the fill and tap area of the bar, its colour pulse,
 * the veil over the room, the celebration glow and the very first frame. Some tests call
 * UpdateMoodBar directly with a level, a ratio and a step limit, where a limit of 100 jumps
 * straight to the target. Others set the mood and step the scene, so that the controllers find
 * their own way to the new look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CareTestSupport.h"
#include "care/MoodBarController.h"
#include "care/MoodBarControllerScene.h"
#include "care/MoodFeedbackController.h"
#include "care/MoodFeedbackControllerScene.h"
#include "care/MoodOverlayController.h"
#include "care/MoodOverlayControllerScene.h"
#include "care/WenloUtil.h"
#include "care/Bloom.h"
#include "platform/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"

using namespace wenlo;
using wenlo::test::CareRoom;

namespace {

const engine::Color GOOD_COLOR{0.2f, 0.8f, 0.3f, 1};

// CareRoom is a base class, so its scene, definitions and mood manager exist before the member
// initialisers below add the bar to that scene.
struct MoodBar : ::testing::Test, CareRoom {
    engine::SceneObject* object = scene->Add(BuildMoodBar());
    MoodBarController* bar = object->GetComponent<MoodBarController>();

    MoodBar() {
        MoodParameterSet set;
        set.mood.goodMoodColor = GOOD_COLOR;
        definitions->moodDefinition.moodParameterSets = {set};
        // The mood manager holds the bar from here on, so later steps can move it from the mood
        // without a direct call.
        moodManager->moodBar = object;
        Step();
    }
    std::string ShownSprite() const { return bar->image->sprite.name; }
    engine::Color BarColor() const { return bar->image->color; }
};

}  // namespace

TEST(MoodBarCurve, FillsSlowerAtTheEmptyEnd) {
    struct Case {
        int index, entry;
    };
    // The shown entry trails the index as the bar fills: index 5 shows entry 3, index 10 shows 7,
    // and the full index 21 shows only 17.
    for (auto c : {Case{0, 0}, Case{5, 3}, Case{10, 7}, Case{15, 11}, Case{21, 17}})
        EXPECT_EQ(MoodBarController::ShownSpriteEntry(c.index), c.entry) << c.index;
}

TEST_F(MoodBar, AFullBarShowsEntry17WithTheTapAreaOfEntry21) {
    bar->UpdateMoodBar(MoodLevel::VeryGoodMood, 1, 100);
    // Picture and tap area use different indexes. The sprite goes through the curve, from 21 to
    // 17, while the collider is the one stored at 21 itself.
    EXPECT_EQ(ShownSprite(), "MoodBarStep17");
    EXPECT_EQ(bar->polygonCollider->GetPath(0), bar->states[21].collider);
}

TEST_F(MoodBar, TheFillGlidesAtMostDeltaStepsAFrame) {
    bar->UpdateMoodBar(MoodLevel::VeryGoodMood, 1, 100);
    // The full bar stands at 21, so a limit of 1.5 leaves it at 19.5, which rounds to 20. The
    // limit of 100 after that is longer than the whole scale and reaches 0 in one call.
    bar->UpdateMoodBar(MoodLevel::VeryBadMood, 0, 1.5f);
    EXPECT_FLOAT_EQ(bar->currentSpriteIndex, 19.5f);
    EXPECT_EQ(bar->polygonCollider->GetPath(0), bar->states[20].collider) << "the rounded index picks the tap area";
    bar->UpdateMoodBar(MoodLevel::VeryBadMood, 0, 100);
    EXPECT_EQ(ShownSprite(), "MoodBarStep0");
}

TEST_F(MoodBar, AMoodChangePulsesTheBarOnceTowardsTheLevelsColour) {
    // 69 is neutral and 71 is good, since the good level begins just above 70. The small move
    // crosses one bound while the fill hardly changes.
    SetMood(69);
    // Let the start-up glide and its pulse play out.
    Step(20);
    engine::Color base = BarColor();

    SetMood(71);
    moodManager->SetPause(false);
    Step(1);
    Step(1);
    engine::Color moving = BarColor();
    EXPECT_NE(moving, base) << "the pulse heads for the good-mood colour";
    // Comparing the distance in the red channel shows the direction of the pulse without tying the
    // test to its exact timing.
    EXPECT_LT(std::abs(moving.r - GOOD_COLOR.r), std::abs(base.r - GOOD_COLOR.r));
    Step(20);
    EXPECT_EQ(BarColor(), base) << "and fades back to the bar's own colour";
    Step(5);
    EXPECT_EQ(BarColor(), base) << "frames without a change start no pulse";
}

TEST_F(MoodBar, WithoutAParameterSetTheBarKeepsItsColour) {
    definitions->moodDefinition.moodParameterSets.clear();
    // Let the start-up glide and its pulse play out.
    Step(20);
    engine::Color base = BarColor();
    bar->UpdateMoodBar(MoodLevel::GoodMood, 0.71f, 100);
    Step(2);
    EXPECT_EQ(BarColor(), base);
}

TEST_F(MoodBar, ABarWithoutStatesLogsInsteadOfReadingPastTheList) {
    bar->states.clear();
    // The capture has to exist before the update, because the message is logged during that call.
    engine::LogCapture log;
    bar->UpdateMoodBar(MoodLevel::GoodMood, 0.5f, 100);
    EXPECT_TRUE(log.Contains("Mood bar sprite index out of range for moodRatio 0.5"));
}

TEST_F(MoodBar, TheVeilFollowsTheMoodEvenWhileTheMoodManagerIsPaused) {
    SetMood(10);
    engine::SceneObject* veil = scene->Add(BuildMoodOverlay());
    auto* overlay = veil->GetComponent<MoodOverlayController>();
    auto* image = veil->GetComponent<engine::Image>();
    Step(1, 0.3f);
    EXPECT_NEAR(image->color.a, overlay->multiplier * WenloUtil::AsinFeedbackCurve(10), 1e-5f)
        << "it starts at the saved mood, not at the top of the scale";
    // The menu state keeps the game flow from unpausing the manager, so the veil must reach the
    // new mood without its help. Thirty steps of 0.3 s give it nine seconds to glide there.
    flow->state = GameFlowState::Menu;
    moodManager->SetPause(true);
    SetMood(60);
    Step(30, 0.3f);
    EXPECT_NEAR(image->color.a, overlay->multiplier * WenloUtil::AsinFeedbackCurve(60), 1e-5f);
}

TEST_F(MoodBar, EveryEntryIntoAVeryGoodMoodIsCelebrated) {
    SetMood(90);
    engine::SceneObject* feedback = scene->Add(BuildMoodFeedback());
    engine::SceneObject* glow = feedback->Find("VeryGoodMoodFeedback");
    auto* image = glow->GetComponent<engine::Image>();
    Step();
    EXPECT_FALSE(glow->ActiveSelf()) << "starting very good is no change";

    // The second pass proves that leaving and entering again restarts the fade. SetMood switches
    // the glow on at 0.01 before it returns; half a second later the alpha is about 0.51, and
    // after 1.1 s it has reached 1.
    for (int time = 0; time < 2; ++time) {
        SetMood(60);
        EXPECT_FALSE(glow->ActiveSelf());
        SetMood(85);
        EXPECT_TRUE(glow->ActiveSelf());
        EXPECT_NEAR(image->CrossFadeAlphaValue(), 0.01f, 1e-6f);
        Step(5);
        EXPECT_NEAR(image->CrossFadeAlphaValue(), 0.51f, 0.02f);
        Step(6);
        EXPECT_NEAR(image->CrossFadeAlphaValue(), 1, 1e-6f);
    }
    feedback->GetComponent<MoodFeedbackController>()->OnMoodLevelChange(MoodLevel::Unset, MoodLevel::VeryGoodMood);
    EXPECT_TRUE(glow->ActiveSelf()) << "Unset changes nothing";
}

// The welcome holds the mood manager back; the bar must not show a happy full bar meanwhile.
TEST(MoodBarAtStart, TheFirstFrameShowsTheSavedMoodWhileTheManagerIsHeldBack) {
    struct Case {
        float mood;
        MoodLevel level;
    };
    for (auto c : {Case{3, MoodLevel::VeryBadMood}, Case{55, MoodLevel::NeutralMood}, Case{97, MoodLevel::VeryGoodMood}}) {
        // Each case gets a new room, which resets the globals. It is declared before the local
        // scene and so destroyed after it, which keeps the global state in place until that scene
        // is gone.
        CareRoom room;
        room.SetMood(c.mood);
        // A room of its own whose mood manager starts now, over the saved mood.
        engine::Scene scene;
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        engine::SceneObject* barObject = managers->AddChild(BuildMoodBar());
        MoodManager* manager = AddMoodManager(*managers, barObject);
        scene.Add(std::move(managers));
        scene.Step(0.1f);
        ASSERT_TRUE(manager->Pause());
        auto* bar = manager->moodBar->GetComponentInChildren<MoodBarController>(true);
        EXPECT_EQ(bar->currentMoodLevel, c.level) << c.mood;
        EXPECT_NEAR(bar->currentMoodRatio, c.mood / 100, 1e-5f) << c.mood;
        // With 21 steps, mood 3 gives 0.63 and rounds to 1, 55 gives 11.55 and rounds to 12, and
        // 97 gives 20.37 and rounds to 20.
        float steps = static_cast<float>(bar->states.size() - 1);
        EXPECT_FLOAT_EQ(bar->currentSpriteIndex, std::round(steps * c.mood / 100)) << c.mood;
        // The room's air does not start at the top of the scale and glide under the welcome.
        auto* dust = manager->dust->GetComponent<engine::ParticleSystem>();
        EXPECT_NEAR(dust->startColor.min.a, WenloUtil::AsinFeedbackCurve(c.mood), 1e-5f) << c.mood;
        // The glow settings are blended from very good towards very bad, so the ratio is turned
        // round: mood 3 becomes 0.97, almost the full way to the very bad setting.
        float fromTop = 1 - c.mood / 100;
        EXPECT_NEAR(manager->bloom->intensity,
                    manager->bloomIntensityVeryGood +
                        fromTop * (manager->bloomIntensityVeryBad - manager->bloomIntensityVeryGood),
                    1e-5f)
            << c.mood;
        EXPECT_NEAR(manager->bloom->threshold,
                    manager->bloomThresholdVeryGood +
                        fromTop * (manager->bloomThresholdVeryBad - manager->bloomThresholdVeryGood),
                    1e-5f)
            << c.mood;
    }
}
