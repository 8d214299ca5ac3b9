/*
 * Tests the cat game by opening it in a scene of its own, queuing touches and stepping frames of
 * 1/60 s. A test sets up any saved state first, then calls Open, which builds the game on first
 * use, starts it at a given mood and waits until it is active. After that it strokes through the
 * input queue or calls the reactor methods directly, and reads the game's own fields and animator
 * flags. The care effect is replaced by a counter, so the mood does not change under a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/HeartBeatSyncController.h"
#include "config/DefinitionManager.h"
#include "debug/ImagePulse.h"
#include "games/handson/cat/CatGame.h"
#include "games/handson/cat/CatGameScene.h"
#include "games/handson/cat/CatPartingFurController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

using namespace wenlo;
using engine::Vec2;

namespace {

// Durations in the tests are turned into frame counts at this rate, 60 frames for a second.
constexpr float FRAME = 1.0f / 60;
// Canvas points on the cat: the forehead between the ears, and beside it.
constexpr Vec2 FOREHEAD{375, 700};
constexpr Vec2 CHEEK{470, 600};

// The cat's game alone in a scene, opened the way the room opens it, with the care effect
// counted instead of applied.
struct CatRound : ::testing::Test {
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* interaction = nullptr;
    WenloMiniGame* host = nullptr;
    CatGame* game = nullptr;
    int cares = 0;

    // The game state is a single shared instance, so it is reset before and after each test to
    // keep moods and customizations from carrying over.
    CatRound() { GameState::ResetInstance(); }
    ~CatRound() override { GameState::ResetInstance(); }

    void Build() {
        root = scene.Add(BuildCatGame());
        interaction = root->Find("CatInteraction");
        host = interaction->GetComponent<WenloMiniGame>();
        game = interaction->GetComponent<CatGame>();
        // Stands in for the real care effect; the counter shows how often the game asked for it.
        game->applyCare = [this] { ++cares; };
    }

    void Open(float mood) {
        // Built on the first call only, so a test may close the interaction and open the same cat
        // again at another mood, and may add objects to the scene before the game exists.
        if (!root) Build();
        // The mood goes in before the start, so the round opens with it already in place.
        GameState::Instance().state.SetMood(mood);
        host->OnStartMiniGame(nullptr, "cat", {});
        interaction->SetActive(true);
        Step(3);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(game->state, CatGame::State::Active);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(FRAME);
    }
    void Down(Vec2 at) {
        scene.Input().QueueTouchDown(0, at);
        Step(1);
    }
    // Small circles around the point, one move a frame.
    void Rub(Vec2 at, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The offsets stay within 0 to 7 and 0 to 4, and x changes from one move to the next,
            // so the finger keeps moving without leaving the spot.
            scene.Input().QueueTouchMove(0, {at.x + static_cast<float>(i % 8), at.y + static_cast<float>(i % 5)});
            Step(1);
        }
    }
    void Up(Vec2 at) {
        scene.Input().QueueTouchUp(0, at);
        Step(1);
    }
    // `seconds` of stroking as the cat counts it: the first frame on the cat only notices the
    // finger, and the frame after the lift still counts.
    void Stroke(float seconds, Vec2 at = FOREHEAD) {
        Down(at);
        // Adding 0.5 rounds the frame count instead of cutting it off: 4.5 s gives 270 frames,
        // plus the one that only notices the finger.
        Rub(at, 1 + static_cast<int>(seconds * 60 + 0.5f));
        Up(at);
    }
    bool Flag(engine::Animator* a, const char* name) const { return a->GetBool(name); }
};

}  // namespace

TEST_F(CatRound, EveryFiveSecondsOfStrokingGiveTheCareEffectAndTheRestCarriesOver) {
    struct Case {
        float seconds;
        int cares;
        double carried;
    };
    // 12 s holds two full spans of five, so two care effects and 2 s left over. Each case reopens
    // the same cat, and the 4.5 s left by the first must not count towards the second, which would
    // then end near 4.5 instead of 0.
    for (const Case c : {Case{4.5f, 0, 4.5}, Case{5, 1, 0}, Case{12, 2, 2}}) {
        SCOPED_TRACE(c.seconds);
        cares = 0;
        Open(40);
        Stroke(c.seconds);
        EXPECT_EQ(cares, c.cares);
        // Two and a half frames of slack, about 0.04 s, cover the frames at which a touch starts
        // and ends.
        EXPECT_NEAR(game->touchTime, c.carried, 2.5 * FRAME);
        interaction->SetActive(false);
    }
}

TEST_F(CatRound, StrokingSplitOverSeveralTouchesAddsUp) {
    Open(40);
    Stroke(3);
    Step(30);
    EXPECT_EQ(cares, 0);
    // 3 s and 2.5 s make 5.5 s, past the five needed, although neither stroke reaches it alone and
    // the second is on another part of the cat.
    Stroke(2.5f, CHEEK);
    EXPECT_EQ(cares, 1) << "touch time is kept between strokes";
}

TEST_F(CatRound, ThePurrStartsPastFiveSecondsAndFadesWhenTheBarDecays) {
    Open(60);  // neutral: the bar loses a second a second
    Down(FOREHEAD);
    Rub(FOREHEAD, 4 * 60);
    EXPECT_FALSE(game->isPurring);
    // Together with the 240 frames before, this makes 302, just over five seconds even with the
    // first frame not counted.
    Rub(FOREHEAD, 62);
    EXPECT_GT(game->purrBar, game->minTimeToPurr);
    EXPECT_TRUE(game->isPurring);
    const double firstPurr = game->lastPurr;
    // Two frames longer than one purr lasts, so a second one has to have begun.
    Rub(FOREHEAD, static_cast<int>(game->purrDuration * 60) + 2);
    EXPECT_GT(game->lastPurr, firstPurr) << "a new purr starts when the last has finished";

    Rub(FOREHEAD, 60);
    const float bar = game->purrBar;
    Up(FOREHEAD);
    Step(30);
    // The frame after the lift still adds one FRAME, then 30 frames take away half a second at the
    // neutral rate.
    EXPECT_NEAR(game->purrBar, bar + FRAME - 30 * FRAME, 0.02f) << "the bar decays at the level's rate";
    EXPECT_TRUE(game->isPurring);
    // The bar loses one second a second, so its surplus over the threshold times 60 is the number
    // of frames left; two more make sure it has dropped below.
    Step(static_cast<int>((game->purrBar - game->minTimeToPurr) * 60) + 2);
    EXPECT_LE(game->purrBar, game->minTimeToPurr);
    EXPECT_FALSE(game->isPurring);
}

TEST_F(CatRound, ASadCatForgetsTheStrokingFaster) {
    Open(5);
    // Set by hand to skip the stroking; the 60 frames that follow are one second, so the bar must
    // lose exactly one unit of the level's rate.
    game->purrBar = 6;
    Step(60);
    EXPECT_NEAR(game->purrBar, 6 - game->purrDecay.GetValue(MoodLevel::VeryBadMood), 0.02f);
}

TEST_F(CatRound, EachReactorMovesItsOwnPartAndLetsGoOnRelease) {
    struct Case {
        CatReactor reactor;
        int id;
        float mood;
        std::string part;
        std::string flag;
        bool reacts;
    };
    // Some reactors appear in several rows because one touch moves several parts: the touched eye
    // gets the main flag and the other eye the secondary one, while the middle moves both as
    // secondary. The rows expecting false fix the mood limits: the tongue reacts at 95 but not at
    // 50, the paw at 30 but not at 70.
    const Case cases[] = {
        {CatReactor::EyeLeft, 0, 50, "Eye Left", "reactMainEye", true},
        {CatReactor::EyeLeft, 0, 50, "Eye Right", "reactSecondaryEye", true},
        {CatReactor::EyeRight, 0, 50, "Eye Right", "reactMainEye", true},
        {CatReactor::EyeMid, 0, 50, "Eye Left", "reactSecondaryEye", true},
        {CatReactor::EyeMid, 0, 50, "Eye Right", "reactSecondaryEye", true},
        {CatReactor::WhiskerLeft, 1, 50, "Whisker Left 1", "react", true},
        {CatReactor::WhiskerRight, 2, 50, "Whisker Right 2", "react", true},
        {CatReactor::Tongue, 0, 95, "Tongue", "react", true},
        {CatReactor::Tongue, 0, 50, "Tongue", "react", false},
        {CatReactor::PawLeft, 0, 70, "Paw Left", "pauseThisPaw", false},
        {CatReactor::PawLeft, 0, 30, "Paw Left", "pauseThisPaw", true},
        {CatReactor::PawLeft, 0, 30, "Paw Right", "pauseOtherPaw", true},
        {CatReactor::PawRight, 0, 10, "Paw Right", "pauseThisPaw", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.reactor)) + " at mood " + std::to_string(c.mood) + " on " + c.part);
        Open(c.mood);
        auto* part = root->FindDescendant(c.part)->GetComponent<engine::Animator>();
        game->OnReact(c.reactor, c.id);
        EXPECT_EQ(Flag(part, c.flag.c_str()), c.reacts);
        game->OnReleaseReact(c.reactor, c.id);
        // Checked for the rows without a reaction too, so a release must not switch a flag on.
        EXPECT_FALSE(Flag(part, c.flag.c_str()));
        interaction->SetActive(false);
    }
}

TEST_F(CatRound, ASadCatKneadsFasterWithTheUntouchedPawAndSettlesOnRelease) {
    Open(40);
    Step(30);
    const float base = game->heartbeatAnimationMultiplier;
    // A mood of 40 lies in the bad mood level, so the resting speed is the base times that level's
    // factor. The touch replaces this by 1.5 times the base for the other paw only, and the
    // release has to bring the same value back.
    const float settled = base * game->heartbeatFactorPerMood.GetValue(MoodLevel::BadMood);
    EXPECT_FLOAT_EQ(game->paws[0]->animationMultiplier, settled);
    game->OnReact(CatReactor::PawLeft, 0);
    EXPECT_TRUE(game->isKneadingDueToTouch);
    EXPECT_FLOAT_EQ(game->paws[1]->animationMultiplier, base * 1.5f);
    game->OnReleaseReact(CatReactor::PawLeft, 0);
    EXPECT_FALSE(game->isKneadingDueToTouch);
    EXPECT_FLOAT_EQ(game->paws[1]->animationMultiplier, settled);
}

TEST_F(CatRound, PartingFurAndUnknownReactorsAreHandled) {
    Open(50);
    game->OnReact(CatReactor::PartingFur, 0);
    EXPECT_TRUE(game->isPartingFur);
    EXPECT_FALSE(game->doPlayAutoFurSound) << "the parting fur plays its own rustle";
    game->OnReleaseReact(CatReactor::PartingFur, 0);
    EXPECT_TRUE(game->releasedPartingFur);
    EXPECT_TRUE(game->doPlayAutoFurSound);
    // The capture must exist before the call, or the warning would go unseen.
    engine::LogCapture log;
    game->OnReact(CatReactor::None, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cat Reaction: Invalid state"));
}

TEST_F(CatRound, LiftingTheFingerReleasesEveryOverlappingColliderOnceWhileTheEventIsRaised) {
    Open(50);
    // The three left whiskers' colliders overlap; each unsubscribes inside the same raise.
    const Vec2 whiskers{263, 553};
    Down(whiskers);
    Rub(whiskers, 3);
    int reacting = 0;
    for (engine::Animator* w : game->whiskersLeft) reacting += Flag(w, "react");
    // At least two whiskers must be reacting, otherwise no collider would unsubscribe while others
    // still wait in the same raise and the test would prove nothing.
    ASSERT_GE(reacting, 2);
    Up(whiskers);
    for (engine::Animator* w : game->whiskersLeft) EXPECT_FALSE(Flag(w, "react"));
    EXPECT_FALSE(game->catToucher->ActiveSelf());
}

TEST_F(CatRound, StrokingTheForeheadPartsTheFurAndLiftingLetsItGo) {
    Open(50);
    Down(FOREHEAD);
    Rub(FOREHEAD, 4);
    ASSERT_NE(game->currentPartingFur, nullptr);
    EXPECT_TRUE(game->currentPartingFur->doShow);
    Up(FOREHEAD);
    EXPECT_EQ(game->currentPartingFur, nullptr);
    // The reference is dropped at the lift, but the fur object lives on for its delay; 90 frames,
    // 1.5 s, are enough to see it gone.
    Step(90);
    EXPECT_EQ(game->furParticleHolder->ChildCount(), 0u) << "a let-go fur goes after its delay";
}

TEST_F(CatRound, ALateFurReleaseNeverForgetsANewerFur) {
    Open(0);  // the head keeps still, so the finger stays in the fur
    Down(FOREHEAD);
    Rub(FOREHEAD, 4);
    CatPartingFurController* first = game->currentPartingFur;
    ASSERT_NE(first, nullptr);
    // The finger moves on; the first fur lets go with its callback still to come.
    first->OnFingerMoved({FOREHEAD.x + 100, FOREHEAD.y});
    auto newer = std::make_unique<engine::SceneObject>("Newer Fur");
    auto* second = newer->AddComponent<CatPartingFurController>();
    game->furParticleHolder->AddChild(std::move(newer));
    // Puts a second fur in place while the first is still waiting to finish, the state in which a
    // late callback could clear the wrong one.
    game->currentPartingFur = second;
    game->isPartingFur = false;
    // Checked every frame, since the callback may arrive in any of them and a later assignment
    // could hide a brief loss.
    for (int i = 0; i < 40; ++i) {
        Step(1);
        ASSERT_EQ(game->currentPartingFur, second) << "frame " << i;
    }
}

TEST_F(CatRound, AtMoodZeroTheHeadStaysPutAndAHappyCatFollowsTheFingerWithinItsBounds) {
    Open(0);
    // Measured once, before any touch, and used for both halves of the test, so the head must also
    // be back near this place when the cat is reopened.
    const Vec2 origin = game->catHead->Transform().anchoredPosition;
    Down(CHEEK);
    Rub(CHEEK, 30);
    EXPECT_EQ(game->purrBar < 1, true);
    EXPECT_NEAR(game->catHead->Transform().anchoredPosition.x, origin.x, 0.05f) << "f = catMood / 100 is nearly 0";
    Up(CHEEK);
    interaction->SetActive(false);

    Open(100);
    Down(CHEEK);
    Rub(CHEEK, 240);
    const Vec2 moved = game->catHead->Transform().anchoredPosition;
    EXPECT_GT(moved.x, origin.x + 5) << "the head leans towards the finger";
    EXPECT_LE(moved.x, origin.x + game->maxXShift);
    EXPECT_LT(game->catHead->Transform().rotation, 0) << "and tilts towards it";
}

TEST_F(CatRound, TheCatBreathesWithTheHeartRate) {
    Open(50);
    game->OnHeartBeat(120, BreathState::BreathIn);
    // Cleared by hand, so the BreathIn expected further down must come from the stepping and not
    // from the call above.
    game->breathState = BreathState::None;
    Step(1);
    // At 120 beats a minute a beat takes 0.5 s, and four of them make 2.
    EXPECT_FLOAT_EQ(game->breathRate, 2) << "four beats a breath";
    Step(60);
    EXPECT_EQ(game->breathState, BreathState::BreathIn) << "a whole breath later it breathes in again";
    const Vec2 scale = game->catHead->Transform().localScale;
    EXPECT_NEAR(scale.x, 1 + CatGame::BREATH_SCALE_FACTOR * game->breathbasedBoost, 1e-5f);
}

TEST_F(CatRound, WhileAMenuCoversItTheCatNeitherCountsNorBreathes) {
    Open(50);
    host->_pauseMiniGame = true;
    const float breath = game->breathTime;
    // Six seconds would earn one care effect if the pause did not hold.
    Stroke(6);
    EXPECT_EQ(game->purrBar, 0);
    EXPECT_EQ(cares, 0);
    EXPECT_EQ(game->breathTime, breath);
}

TEST_F(CatRound, WithoutAColourSetTheMoodColourDoesNotPulse) {
    Open(50);
    Step(5);
    // No definitions are in this scene, so the update is skipped and the stored mood stays at 0
    // instead of becoming 50.
    EXPECT_EQ(game->lastColorUpdateMood, 0);
    EXPECT_EQ(game->moodFeedbackPulse->_state, ImagePulseState::Idle);
}

TEST_F(CatRound, TheMoodColourPulsesToTheCurrentSetsColour) {
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    auto* definitions = owner->AddComponent<DefinitionManager>();
    // Two sets are created but only the first gets a colour, so the test also shows which set is
    // current. The mood of 60 used below is in the neutral level, matching the colour filled in.
    definitions->moodDefinition.moodParameterSets.resize(2);
    definitions->moodDefinition.moodParameterSets[0].mood.neutralMoodColor = engine::Color::Hex(0x66A19E);
    scene.Add(std::move(owner));
    Open(60);
    EXPECT_EQ(game->lastColorUpdateMood, 60);
    EXPECT_EQ(game->moodFeedbackPulse->_goalColor, engine::Color::Hex(0x66A19E));
}

TEST_F(CatRound, ClosingShutsTheEyesAndFinishesWithoutARestart) {
    Open(50);
    game->OnCloseButton();
    EXPECT_EQ(game->state, CatGame::State::Success);
    EXPECT_TRUE(game->eyeLeft->GetBool("doBlink"));
    Step(3);
    EXPECT_TRUE(game->eyeLeft->GetBool("doBlink")) << "no reopening";
    EXPECT_TRUE(host->RoundEnded());
    // Success alone does not bring a new round: the host is told that the round ended but not to
    // start another.
    EXPECT_FALSE(host->_shouldRestart);
}

TEST_F(CatRound, TheChosenEyesCollarAndTrinketAreWornAndReported) {
    // The choices are written before Open, because the game puts the looks on while it starts.
    WenloObjectState& cat = GameState::Instance().objectStates.emplace_back("cat");
    cat.customizations = {{CustomizationItemType::CatEyes, "cateyes_sky"},
                          {CustomizationItemType::CatCollar, "catcollar_plum"},
                          {CustomizationItemType::CatTrinket, "no-such-trinket"}};
    Open(60);
    EXPECT_EQ(game->eyesIndex, 2);
    EXPECT_EQ(game->collarIndex, 2);
    EXPECT_EQ(game->trinketIndex, 0) << "an unknown choice wears the first look";
    for (engine::Image* eye : game->eyeImages) EXPECT_EQ(eye->color, game->definition.eyes[2].color);
    EXPECT_EQ(game->collar->color, game->definition.collars[2].color);
    EXPECT_EQ(game->trinket->sprite.textureName, game->definition.trinkets[0].trinket.textureName);
    const auto report = host->GetCustomizationSettings();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(std::get<std::string>(report->at("catEyes")), "cateyes_sky");
    // The report names the look that is worn, so the unknown choice is replaced by the first
    // trinket's own name.
    EXPECT_EQ(std::get<std::string>(report->at("catTrinket")), "cattrinket_bell");
}
