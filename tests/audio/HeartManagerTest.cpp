/*
 * Checks the chain of heartbeats, the rate that drives it, the breath state that advances with it,
 * and the components that follow it. The fixture logs each beat with its game time, so the gaps
 * between entries measure the rate. A usable rate from the watch comes first, otherwise the
 * resting rate of the mood level applies. Listeners are counted as well, to show that switching
 * objects on and off or destroying them leaves no stray subscription.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "audio/AnimationSyncController.h"
#include "audio/HeartBeatSyncController.h"
#include "audio/HeartManager.h"
#include "audio/WatchManager.h"
#include "flow/GameFlowHooks.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/fakes/FakeServices.h"
#include "platform/particles/ParticleSystem.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

// Beats can only fall on frames, so intervals that are no whole number of frames are compared with
// a tolerance of one frame.
constexpr float FRAME = 1.0f / 60.0f;

struct Beat {
    double time;
    float rate;
    BreathState state;
};

// The heart and the watch in a scene, with a log of every beat in game time.
class Heartbeat : public ::testing::Test {
protected:
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    // The scene owns these objects, so the pointers are valid only until TearDown resets it.
    engine::SceneObject* managers = nullptr;
    HeartManager* heart = nullptr;
    WatchManager* watch = nullptr;
    std::vector<Beat> beats;
    engine::Subscription listening;

    void SetUp() override {
        GameState::ResetInstance();
        ResetGameGlobals();
        auto owner = std::make_unique<engine::SceneObject>("Managers");
        watch = owner->AddComponent<WatchManager>();
        heart = owner->AddComponent<HeartManager>();
        // The list runs from the best mood level to the worst: a mood of 90 beats at 60, a mood of
        // 10 at 96.
        heart->defaultHeartRates = {60, 66, 72, 84, 96};
        managers = owner.get();
        scene->Add(std::move(owner));
        // Subscribed before the first frame is stepped, so the beat at the start is logged too.
        listening = heart->SubscribeOnHeartBeat(
            [this](float rate, BreathState state) { beats.push_back({scene->Time().time, rate, state}); });
    }
    void TearDown() override {
        // The callback captures the fixture and listens to the heart, so it is released before the
        // scene that holds the heart goes.
        listening = {};
        scene.reset();
        GameState::ResetInstance();
    }

    void SetMood(float mood) { GameState::Instance().state.SetMood(mood); }
    void Run(double seconds) {
        // Rounding matters, because 0.1 / FRAME comes out just below 6 and truncation would lose a
        // frame.
        for (int frames = static_cast<int>(std::lround(seconds / FRAME)); frames > 0; --frames) scene->Step(FRAME);
    }
    double Interval(size_t i) const { return beats[i + 1].time - beats[i].time; }
};

}  // namespace

TEST_F(Heartbeat, WithoutAnOutsideRateTheBeatFollowsTheMoodLevelsRestingRate) {
    SetMood(10);
    Run(3);
    ASSERT_GE(beats.size(), 3u);
    EXPECT_FLOAT_EQ(beats[0].rate, 96);
    EXPECT_NEAR(Interval(1), 60.0 / 96, FRAME);

    SetMood(90);
    // The index of the first beat after the change of mood. The interval is measured from that
    // beat on, since the one before it still belongs to the old rate.
    size_t before = beats.size();
    Run(3);
    ASSERT_GE(beats.size(), before + 2);
    EXPECT_FLOAT_EQ(beats[before].rate, 60);
    EXPECT_NEAR(Interval(before), 1.0, FRAME);
}

TEST_F(Heartbeat, AnOutsideRateOf120BeatsEveryHalfSecondAndBreathesEveryTwo) {
    watch->heartRate = 120;
    // The extra 0.05 s makes sure the beat at 4.0 s is included: 0, 0.5 and so on up to 4.0 makes
    // nine.
    Run(4.05);
    // The first beat comes at start, then one each half second.
    ASSERT_EQ(beats.size(), 9u);
    for (size_t i = 0; i + 1 < beats.size(); ++i) EXPECT_NEAR(Interval(i), 0.5, 1e-6) << i;
    // A breath takes four beats, so at half a second each the same state returns after 2 s.
    EXPECT_EQ(beats[0].state, beats[4].state);
    EXPECT_NEAR(beats[4].time - beats[0].time, 2.0, 1e-6);
}

TEST_F(Heartbeat, EachBeatStepsTheBreathThroughItsFourStatesStartingWithBreathingIn) {
    // A beat each quarter second gives more than four in 1.3 s, so the wrap back to the first
    // state is covered.
    watch->heartRate = 240;
    Run(1.3);
    ASSERT_GE(beats.size(), 5u);
    const BreathState cycle[] = {BreathState::BreathIn, BreathState::BreathingIn, BreathState::BreathOut,
                                 BreathState::BreathingOut};
    for (size_t i = 0; i < beats.size(); ++i) EXPECT_EQ(beats[i].state, cycle[i % 4]) << i;

    // None stands outside the cycle, and stepping from it must not start a breath.
    heart->breathState = BreathState::None;
    heart->IncrementBreathState();
    EXPECT_EQ(heart->breathState, BreathState::None);
}

TEST_F(Heartbeat, ARateOfZeroOrLessOrNotANumberFallsBackToASaneMinimum) {
    for (float bad : {0.0f, -30.0f, std::numeric_limits<float>::quiet_NaN()}) {
        watch->heartRate = bad;
        // The resting rates are spoiled as well, or they would step in for the bad watch rate and
        // the minimum would never be reached.
        heart->defaultHeartRates = {bad, bad, bad, bad, bad};
        heart->DoHeartBeat();
        EXPECT_FLOAT_EQ(heart->heartRate, HeartManager::MIN_HEART_RATE) << bad;
        EXPECT_GT(heart->BeatInterval(), 0.0f);
        EXPECT_TRUE(std::isfinite(heart->BeatInterval()));
    }
    watch->heartRate = 1e9f;
    heart->DoHeartBeat();
    EXPECT_FLOAT_EQ(heart->heartRate, HeartManager::MAX_HEART_RATE);
}

TEST_F(Heartbeat, ABeatAskedForEarlyReplacesTheWaitingOneRatherThanAddingASecondChain) {
    watch->heartRate = 60;
    Run(0.1);
    // The early beat at 0.1 s puts the next ones at 1.1, 2.1 and 3.1 s, three by the end of the
    // run. Had the old chain survived, its beats at 1, 2 and 3 s would be counted too.
    heart->DoHeartBeat();
    beats.clear();
    Run(3.05);
    EXPECT_EQ(beats.size(), 3u);
}

TEST_F(Heartbeat, SyncedAnimationsAndParticlesRunAtTheRateOverSixty) {
    watch->heartRate = 120;
    auto room = std::make_unique<engine::SceneObject>("Room");
    auto* sync = room->AddComponent<HeartBeatSyncController>();
    auto* animator = room->CreateChild("Flame")->AddComponent<engine::Animator>();
    auto* particles = room->CreateChild("Sparks")->AddComponent<engine::ParticleSystem>();
    scene->Add(std::move(room));
    // Longer than the half second between beats, so the listeners have had a beat to react to: 120
    // / 60 = 2.
    Run(0.6);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 2.0f);

    // The speed is spoiled by hand to show that a forced beat applies the rate without waiting for
    // the next one.
    animator->speed = 0;
    sync->ForceHeartBeat();
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
}

TEST_F(Heartbeat, AnAnimationSyncRestartsItsStatesTheFrameAfterItIsSwitchedOn) {
    auto owner = std::make_unique<engine::SceneObject>("Candle");
    auto* animator = owner->AddComponent<engine::Animator>();
    animator->AddState("Idle", engine::AnimationClip("Idle", true));
    animator->AddState("Flicker", engine::AnimationClip("Flicker", true));
    auto* sync = owner->AddComponent<AnimationSyncController>();
    sync->animatorStates.push_back({animator, "Flicker"});
    sync->heartBeatMultiplier = 0.01f;
    engine::SceneObject* candle = scene->Add(std::move(owner));
    EXPECT_TRUE(sync->startAnim);
    // The restart waits for a frame after switching on, so startAnim is still set before this run
    // and cleared after it.
    Run(2 * FRAME);
    EXPECT_TRUE(animator->IsInState("Flicker"));
    EXPECT_FALSE(sync->startAnim);

    candle->SetActive(false);
    candle->SetActive(true);
    candle->SetActive(false);
    candle->SetActive(true);
    // One subscription, however often it was switched on.
    EXPECT_EQ(heart->OnHeartBeat.ListenerCount(), 2u);
    // The two listeners counted above are the fixture's own and this controller's. The beat then
    // sets the speed to the multiplier times the rate.
    heart->DoHeartBeat();
    EXPECT_FLOAT_EQ(animator->speed, 0.01f * heart->heartRate);
}

TEST_F(Heartbeat, ADestroyedListenerIsNoLongerCalled) {
    auto owner = std::make_unique<engine::SceneObject>("Listeners");
    owner->AddComponent<AnimationSyncController>();
    owner->AddComponent<HeartBeatSyncController>();
    engine::SceneObject* listeners = scene->Add(std::move(owner));
    Run(2 * FRAME);
    // The fixture's log plus the two new components.
    EXPECT_EQ(heart->OnHeartBeat.ListenerCount(), 3u);
    listeners->Destroy();
    Run(FRAME);
    EXPECT_EQ(heart->OnHeartBeat.ListenerCount(), 1u);
    // A subscription left behind would now call into a destroyed component.
    heart->DoHeartBeat();
}
