/*
 * Checks what the mood manager does to the room: dust, glow, music layers and the companion's
 * pose. Most of the work is tested by calling one update method with a target and a largest step,
 * so a huge step shows the target itself and a small one shows the speed. Tests that step the
 * scene depend on the pause flag and on the game flow, which unpauses the manager in the free
 * room. Pose changes also share a timer that blocks the next change until it has run down.
 */
#include <gtest/gtest.h>

#include "CareTestSupport.h"
#include "audio/AudioManager.h"
#include "care/Bloom.h"
#include "care/WenloUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

using namespace wenlo;
using wenlo::test::CareRoom;

namespace {

// The room's presentation: the companion's poses, the dust and glow, and four music players.
struct MoodPresentation : ::testing::Test, CareRoom {
    // The base class CareRoom has already filled managers and moodManager, which this initialiser
    // needs.
    engine::SceneObject* poses = BuildCompanionPoses(*managers, *moodManager);
    AudioManager* audio = nullptr;
    engine::ParticleSystem* dust = moodManager->dust->GetComponent<engine::ParticleSystem>();

    MoodPresentation() {
        // The main track and the three synced layers each need a source of their own, because the
        // tests set and read their volumes separately.
        auto players = std::make_unique<engine::SceneObject>("Players");
        audio = players->AddComponent<AudioManager>();
        audio->musicMain = players->AddComponent<engine::AudioSource>();
        audio->musicSyncThunder = players->AddComponent<engine::AudioSource>();
        audio->musicSyncWaves = players->AddComponent<engine::AudioSource>();
        audio->musicSyncChimes = players->AddComponent<engine::AudioSource>();
        scene->Add(std::move(players));
        // A timer left over from the room's first step would block the first pose change of a
        // test.
        moodManager->changePoseTimer = 0;
    }

    float DustAlpha() const { return dust->startColor.min.a; }
    float ImageAlpha(engine::SceneObject* pose) { return pose->GetComponent<engine::Image>()->CrossFadeAlphaValue(); }
    // Puts the three layers at known volumes, so that a test decides whether the next update has
    // to raise or lower them.
    void Layers(float thunder, float waves, float chimes) {
        audio->SetMusicSyncThunderVolume(thunder);
        audio->SetMusicSyncWavesVolume(waves);
        audio->SetMusicSyncChimesVolume(chimes);
    }
};

}  // namespace

// The welcome holds the manager back; the room under its bubbles already shows the saved mood.
TEST_F(MoodPresentation, ItStartsPausedWithTheRoomAtTheSavedMood) {
    SetMood(5);
    auto fresh = std::make_unique<engine::SceneObject>("Fresh");
    MoodManager* second = AddMoodManager(*fresh, nullptr);
    // The threshold and the dust alpha are set to wrong values on purpose. Only the manager's own
    // start can bring them back to the saved mood.
    second->bloom->threshold = 9;
    auto* particles = second->dust->GetComponent<engine::ParticleSystem>();
    particles->startColor.min.a = 0;
    scene->Add(std::move(fresh));
    Step();
    EXPECT_TRUE(second->Pause());
    // Mood 5 lies 0.95 of the way from very good to very bad, and the glow has to be there after
    // one step although the manager is paused.
    EXPECT_NEAR(second->bloom->threshold,
                second->bloomThresholdVeryGood + 0.95f * (second->bloomThresholdVeryBad - second->bloomThresholdVeryGood),
                1e-5f);
    EXPECT_NEAR(second->bloom->intensity,
                second->bloomIntensityVeryGood + 0.95f * (second->bloomIntensityVeryBad - second->bloomIntensityVeryGood),
                1e-5f);
    EXPECT_NEAR(particles->startColor.min.a, WenloUtil::AsinFeedbackCurve(5), 1e-6f);
}

TEST_F(MoodPresentation, WhilePausedNothingMoves) {
    // Mood 0 gives the dust somewhere to go, so an unchanged alpha really shows that the pause
    // holds it.
    SetMood(0);
    moodManager->SetPause(true);
    float before = DustAlpha();
    // The game flow unpauses the manager in the free room; keep it in a menu.
    flow->state = GameFlowState::Menu;
    Step(5);
    EXPECT_EQ(DustAlpha(), before);
}

TEST_F(MoodPresentation, DustAndGlowGlideTowardsTheMood) {
    SetMood(30);
    // A limit of 100 puts the dust at its value for mood 100 in one call. From there a limit of
    // 0.1 may lower it by 0.1 only, and a limit of 10 takes it the rest of the way.
    moodManager->UpdateDust(1, 100);
    moodManager->bloom->threshold = moodManager->bloomThresholdVeryGood;
    float target = WenloUtil::AsinFeedbackCurve(30);
    moodManager->UpdateDust(0.3f, 0.1f);
    EXPECT_NEAR(DustAlpha(), WenloUtil::AsinFeedbackCurve(100) - 0.1f, 1e-6f) << "at most one step a frame";
    moodManager->UpdateDust(0.3f, 10);
    EXPECT_NEAR(DustAlpha(), target, 1e-6f);

    // A ratio of 0.3 is 0.7 away from the top. The threshold therefore rises from 0.333 to about
    // 1.15, while the intensity falls from 0.5 to 0.15.
    moodManager->UpdateBloom(0.3f, 10);
    EXPECT_NEAR(moodManager->bloom->threshold, 0.333f + 0.7f * (1.5f - 0.333f), 1e-5f);
    EXPECT_NEAR(moodManager->bloom->intensity, 0.5f + 0.7f * (0 - 0.5f), 1e-5f);
}

TEST_F(MoodPresentation, OutsideTheRoomTheGlowDimsAndTheDustStays) {
    moodManager->UpdateDust(1, 100);
    float dustBefore = DustAlpha();
    // The two calls below get opposite ratios. Dust ignores its 0 and stays, and the glow goes to
    // the very bad settings in spite of a ratio of 1.
    flow->state = GameFlowState::Interaction;
    moodManager->UpdateDust(0, 100);
    EXPECT_EQ(DustAlpha(), dustBefore);
    moodManager->UpdateBloom(1, 100);
    EXPECT_EQ(moodManager->bloom->threshold, moodManager->bloomThresholdVeryBad);
    EXPECT_EQ(moodManager->bloom->intensity, moodManager->bloomIntensityVeryBad);
}

TEST_F(MoodPresentation, TheMusicMixFollowsTheLevel) {
    struct Case {
        MoodLevel level;
        float v, thunder, waves, chimes;
    };
    // The columns are the maximum volume, then thunder, waves and chimes. The layers do not all
    // scale alike: at a very good mood and volume 0.6 the chimes drop to 0.6 but the waves only to
    // 0.8. At a good mood and 0.9 the chimes are 0.9 times 0.75, which is 0.675.
    for (auto c : {Case{MoodLevel::VeryGoodMood, 1, 0, 1, 1}, Case{MoodLevel::VeryGoodMood, 0.6f, 0, 0.8f, 0.6f},
                   Case{MoodLevel::GoodMood, 0.9f, 0, 0.6f, 0.675f}, Case{MoodLevel::NeutralMood, 1, 0, 0, 0.5f},
                   Case{MoodLevel::BadMood, 1, 0.25f, 0, 0.25f}, Case{MoodLevel::VeryBadMood, 0.8f, 0.4f, 0, 0}}) {
        moodManager->maxMusicVolume = c.v;
        // Starting every layer at 0.5 makes a target of 0 a real change too, and the limit of 100
        // reaches each target in one call.
        Layers(0.5f, 0.5f, 0.5f);
        moodManager->UpdateMusic(c.level, 100);
        std::string what = std::string(ToString(c.level)) + " at volume " + std::to_string(c.v);
        EXPECT_NEAR(audio->GetMusicMainVolume(), c.v, 1e-6f) << what;
        EXPECT_NEAR(audio->GetMusicSyncThunderVolume(), c.thunder, 1e-6f) << what;
        EXPECT_NEAR(audio->GetMusicSyncWavesVolume(), c.waves, 1e-6f) << what;
        EXPECT_NEAR(audio->GetMusicSyncChimesVolume(), c.chimes, 1e-6f) << what;
    }
}

TEST_F(MoodPresentation, ThunderGathersAtHalfTheStepAndClearsAtTheFullStep) {
    Layers(0, 0, 0);
    // With a step of 0.1 the thunder rises from 0 to 0.05 only, but falls from 0.5 to 0.4. The
    // waves take the full step on their way up.
    moodManager->UpdateMusic(MoodLevel::VeryBadMood, 0.1f);
    EXPECT_NEAR(audio->GetMusicSyncThunderVolume(), 0.05f, 1e-6f);
    Layers(0.5f, 0, 0);
    moodManager->UpdateMusic(MoodLevel::VeryGoodMood, 0.1f);
    EXPECT_NEAR(audio->GetMusicSyncThunderVolume(), 0.4f, 1e-6f);
    EXPECT_NEAR(audio->GetMusicSyncWavesVolume(), 0.1f, 1e-6f);
    Layers(0.3f, 0.3f, 0.3f);
    moodManager->UpdateMusic(MoodLevel::Unset, 100);
    EXPECT_NEAR(audio->GetMusicSyncChimesVolume(), 0.3f, 1e-6f) << "Unset sets only the main volume";
}

TEST_F(MoodPresentation, APoseChangeCrossFadesAndASecondChangeWaitsForIt) {
    SetMood(0);
    moodManager->ChangePose(MoodLevel::VeryBadMood);
    engine::SceneObject* first = moodManager->currentPose;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FLOAT_EQ(moodManager->changePoseTimer, 0.5f) << "a grumpy companion changes quickly";
    // Six steps last 0.6 s, longer than the 0.5 s on the timer, so the next change is accepted.
    Step(6);

    moodManager->ChangePose(MoodLevel::VeryGoodMood);
    engine::SceneObject* second = moodManager->currentPose;
    ASSERT_NE(second, first);
    EXPECT_NEAR(ImageAlpha(second), 0.1f, 1e-6f);
    moodManager->SetPause(false);
    // After 0.2 s the cross-fade is still running and the request for a bad-mood pose is dropped.
    // Five more steps finish the fade, and only then is the old pose switched off.
    Step(2);
    moodManager->ChangePose(MoodLevel::BadMood);
    EXPECT_EQ(moodManager->currentPose, second) << "a change still fading blocks the next";
    Step(5);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_NEAR(ImageAlpha(second), 1, 1e-6f);
    // The fade runs between 0.1 and 1, so the old pose ends at 0.1 and deactivating it is what
    // hides it fully.
    EXPECT_NEAR(ImageAlpha(first), 0.1f, 1e-6f);
}

TEST_F(MoodPresentation, AnEmptyPoseListMeansNoPose) {
    moodManager->ChangePose(MoodLevel::GoodMood);
    engine::SceneObject* shown = moodManager->currentPose;
    ASSERT_NE(shown, nullptr);
    // Without this reset the change just made would block the next one, and the old pose would
    // stay current.
    moodManager->changePoseTimer = 0;
    moodManager->neutralMoodCharacterPoses.clear();
    moodManager->ChangePose(MoodLevel::Unset);
    EXPECT_EQ(moodManager->currentPose, nullptr);
    moodManager->SetPause(false);
    // The old pose is not hidden at once when nothing replaces it; 1.2 s of steps let its fade
    // finish first.
    Step(12);
    EXPECT_FALSE(shown->ActiveSelf());
    moodManager->ChangePose(MoodLevel::NeutralMood);
    EXPECT_EQ(moodManager->currentPose, nullptr);
}

TEST_F(MoodPresentation, ALowMoodChangesThePoseEveryTimeAFullOneNever) {
    SetMood(0);
    int changes = 0;
    for (int i = 0; i < 20; ++i) {
        moodManager->changePoseTimer = 0;
        engine::SceneObject* before = moodManager->currentPose;
        // A change moves the current pose into lastPose.
        moodManager->lastPose = poses;
        // The marker in lastPose is the parent of the poses, not a pose. It is overwritten only
        // when UpdatePose makes a change, so the comparison adds 1 for each change.
        moodManager->UpdatePose();
        changes += moodManager->lastPose == before;
    }
    EXPECT_EQ(changes, 20);
    SetMood(100);
    moodManager->changePoseTimer = 0;
    engine::SceneObject* kept = moodManager->currentPose;
    for (int i = 0; i < 20; ++i) moodManager->UpdatePose();
    EXPECT_EQ(moodManager->currentPose, kept);
}
