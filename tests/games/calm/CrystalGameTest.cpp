/*
 * Drives the crystal melody game through its rules and its rounds. The CrystalRules tests call the
 * static functions and tones without a scene. The others use the fixture, which builds the scene,
 * starts the host, activates the interaction and then advances time in fixed steps, tapping
 * crystals by calling the game directly. A round runs from WaitToStart through PlayMelody to
 * Active, then to a glow that ends in success or in a replay. The fixture and the game share the
 * GameState singleton, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/calm/crystals/CrystalController.h"
#include "games/calm/crystals/CrystalGame.h"
#include "games/calm/crystals/CrystalTones.h"
#include "games/calm/crystals/CrystalsGameScene.h"
#include "care/WenloObjectUse.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/fakes/FakeServices.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/audio/ToneAnalysis.h"
#include "state/GameState.h"

using namespace wenlo;
using State = CrystalGame::State;

namespace {

// A power of two is exact in a float, so adding up steps gathers no rounding error. Casting
// seconds / DT to int rounds down: 1.9 s is 121.6 steps, so 121 are taken.
constexpr float DT = 1.0f / 64;

// Only the degree differs from note to note, so a test can say which crystals to tap from the
// degrees alone.
Melody MelodyOf(std::vector<int> degrees) {
    Melody m;
    for (int d : degrees) m.notes.push_back({d, 1, 0.125f});
    return m;
}

// The crystals alone in a scene, opened the way the game flow opens them.
struct Crystals : ::testing::Test {
    // The order of these members matters: they are initialised from top to bottom, and root,
    // interaction, host and game are each looked up from one above. The services and the log
    // outlive the scene, since members are destroyed in reverse.
    engine::FakeServices services;
    engine::LogCapture log;
    engine::Scene scene;
    engine::SceneObject* root = scene.Add(BuildCrystalsGame());
    engine::SceneObject* interaction = root->Find("CrystalsInteraction");
    WenloMiniGame* host = interaction->GetComponent<WenloMiniGame>();
    CrystalGame* game = interaction->GetComponent<CrystalGame>();
    engine::SceneObject careObject{"Crystals Button"};

    Crystals() {
        GameState::ResetInstance();
        WenloObjectUse::Install();
        GameState::Instance().state.SetMood(10);
        GameState::Instance().RegisterWenloObject("crystals").nextEffect = 2;
    }
    ~Crystals() override { GameState::ResetInstance(); }

    // Open with a melody of our own on these degrees, waiting to start.
    void Open(std::vector<int> degrees) {
        // The host is started before the interaction becomes active, and one step then brings the
        // game to WaitToStart.
        host->OnStartMiniGame(&careObject, "crystals", {});
        interaction->SetActive(true);
        Step();
        ASSERT_EQ(game->state, State::WaitToStart);
        // The game has already chosen a melody of its own by now. Setting ours any earlier would
        // let that choice overwrite it.
        game->activeMelody = MelodyOf(std::move(degrees));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(DT);
    }
    // Steps until the state is reached, at most `seconds`; false when it never came.
    bool StepUntil(State wanted, float seconds = 30) {
        // The state is checked before each step, so a state already reached costs no time. The
        // last step is followed by the check in the return.
        for (int n = 0; n < static_cast<int>(seconds / DT); ++n) {
            if (game->state == wanted) return true;
            Step();
        }
        return game->state == wanted;
    }
    // Calls the game directly rather than through touch input, so the new state can be checked
    // without a step.
    void Tap(int crystal) { game->PlayCrystal(game->crystals[static_cast<size_t>(crystal)]); }
    CrystalController* Crystal(int i) { return game->crystals[static_cast<size_t>(i)]->GetComponent<CrystalController>(); }
    float Mood() const { return GameState::Instance().state.GetMood(); }
};

}  // namespace

TEST(CrystalRules, TheMelodyGrowsWithRecentUsesUpToTen) {
    // The pairs sit on both sides of the thresholds: 5 uses give 2 notes and 6 give 3, 17 give 5
    // and 18 give 6, 41 give 9 and 42 give 10. 100 uses show that the length stops at 10.
    const std::vector<std::pair<int, int>> table = {{0, 2},  {5, 2},  {6, 3},  {8, 3},  {9, 4},   {11, 4},
                                                    {12, 5}, {17, 5}, {18, 6}, {41, 9}, {42, 10}, {100, 10}};
    for (auto [uses, notes] : table) EXPECT_EQ(CrystalGame::CalculateMelodyLength(uses), notes) << uses << " uses";
    EXPECT_EQ(CrystalGame::CalculateMelodyLength(30, 6), 6) << "never more than the longest melody";
}

TEST(CrystalRules, EveryNoteSoundsOnACrystal) {
    // Notes wrap round the seven crystals as (note - 1) modulo 7: note 8 gives 7 mod 7 = 0. Notes
    // 0 and -1 must wrap upwards to 6 and 5, where a bare C++ % would give a negative index.
    const std::vector<std::pair<int, int>> table = {{0, 6}, {1, 0}, {7, 6}, {8, 0}, {14, 6}, {-1, 5}};
    for (auto [note, crystal] : table) EXPECT_EQ(CrystalGame::CrystalOfNote(note), crystal) << "note " << note;
}

TEST(CrystalRules, MoreSparklesTheBetterTheMood) {
    engine::FakeServices services;
    struct Range {
        MoodLevel level;
        float low, high;
    };
    // The range halves with each step down in mood, and an unset mood sparkles like a bad one.
    for (const Range& r : {Range{MoodLevel::VeryGoodMood, 96, 120}, Range{MoodLevel::GoodMood, 48, 60},
                           Range{MoodLevel::NeutralMood, 24, 30}, Range{MoodLevel::BadMood, 12, 15},
                           Range{MoodLevel::VeryBadMood, 6, 7}, Range{MoodLevel::Unset, 12, 15}}) {
        // The rate may differ from call to call within its range, so one call would prove little.
        for (int i = 0; i < 20; ++i) {
            const float rate = CrystalGame::ChooseParticlesRate(r.level);
            EXPECT_GE(rate, r.low);
            EXPECT_LE(rate, r.high);
        }
    }
}

TEST(CrystalRules, EachCrystalSingsItsOwnNoteOfTheScale) {
    // Degrees 1..7 above C: D, E, F, G, A, B, C.
    const double semitones[] = {-10, -8, -7, -5, -3, -1, 0};
    for (int i = 0; i < CrystalGame::CRYSTAL_COUNT; ++i) {
        // Twelve semitones double the frequency, so -12 would be half of degree 7, and crystal 6
        // with 0 is degree 7 itself.
        const double hz = CrystalTones::DEGREE_7_HZ * std::pow(2.0, semitones[i] / 12);
        const std::vector<float>& s = CrystalTones::Tone(i)->Data();
        // The search window of 20 percent either way is wider than a whole tone, about 12 percent,
        // so a crystal tuned to its neighbour's note is found there and fails the 3 Hz tolerance.
        EXPECT_NEAR(tone::Strongest(s, hz * 0.8, hz * 1.2, 44100), hz, 3) << "crystal " << i;
    }
}

TEST(CrystalRules, TheTonesRingAsLongAsTheMelodyWaitsForThem) {
    EXPECT_NEAR(CrystalTones::Tone(0)->Length(), CrystalTones::TONE_SECONDS, 0.01f);
    EXPECT_NEAR(CrystalTones::FinalChord()->Length(), CrystalTones::CHORD_SECONDS, 0.01f);
    EXPECT_NE(CrystalTones::Tone(0), CrystalTones::Tone(6)) << "each crystal has its own note";
    float peak = 0;
    for (float s : CrystalTones::Failure()->Data()) peak = std::max(peak, std::abs(s));
    // The failure tone must be clearly audible yet stay below full scale, which is 1 for float
    // samples.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.8f);
}

TEST_F(Crystals, AFirstVisitWaitsThenPlaysATwoNoteMelodyOnItsCrystals) {
    // Started by hand instead of with Open(), which would replace the melody whose length is
    // tested here.
    host->OnStartMiniGame(&careObject, "crystals", {});
    interaction->SetActive(true);
    Step();
    EXPECT_EQ(game->state, State::WaitToStart);
    EXPECT_EQ(game->activeMelody.notes.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "a melody of 2 notes"));
    // 6 is the lowest rate of the worst mood, so this holds whatever mood level the fixture's
    // value falls in.
    EXPECT_GE(game->particles->rateOverTime.min, 6) << "the sparkles follow the mood";
    // With the step above this makes 122 frames, about 1.9 s, still waiting. The next line allows
    // 12 more, so the melody must start by about 2.1 s.
    Step(static_cast<int>(1.9f / DT));
    EXPECT_EQ(game->state, State::WaitToStart);
    ASSERT_TRUE(StepUntil(State::PlayMelody, 0.2f));
    ASSERT_TRUE(StepUntil(State::Active));
    EXPECT_EQ(game->activeNoteIndex, 0) << "the player starts from the first note";
}

TEST_F(Crystals, ATapWhileWaitingStartsTheMelodyAndTapsWhileItPlaysAreIgnored) {
    Open({3, 5});
    // Crystal 0 is not the first note of this melody, yet the tap counts as a start and not as a
    // mistake.
    Tap(0);
    EXPECT_EQ(game->state, State::PlayMelody);
    Step();
    EXPECT_EQ(Crystal(2)->state, CrystalController::State::PlaySuccess) << "note 3 sings on crystal 2";
    // This is the right crystal for the first note, so the unchanged index shows that the tap was
    // dropped and not merely judged wrong.
    Tap(2);
    EXPECT_EQ(game->state, State::PlayMelody);
    EXPECT_EQ(game->activeNoteIndex, 0);
}

TEST_F(Crystals, RightTapsFinishTheMelodyWithOneCareEffectAndARestart) {
    Open({3, 8});
    ASSERT_TRUE(StepUntil(State::Active));
    const float before = Mood();
    Tap(2);
    EXPECT_EQ(game->state, State::Active);
    EXPECT_EQ(game->activeNoteIndex, 1);
    Tap(0);  // note 8 is on crystal 0
    EXPECT_EQ(game->state, State::SuccessGlow);
    Tap(4);
    EXPECT_EQ(game->state, State::SuccessGlow) << "taps during the glow are ignored";
    ASSERT_TRUE(StepUntil(State::Success, 6));
    EXPECT_GT(Mood(), before);
    for (int i = 0; i < CrystalGame::CRYSTAL_COUNT; ++i)
        EXPECT_EQ(Crystal(i)->state, CrystalController::State::Idle) << "the glow has ended on crystal " << i;
    // The round is over for the host once the glow has run out, and it is marked to start again
    // instead of closing.
    EXPECT_TRUE(host->RoundEnded());
    EXPECT_TRUE(host->_shouldRestart) << "the host plays a new round";
}

TEST_F(Crystals, AWrongTapGlowsInTheExpectedColourAndReplaysFromTheStart) {
    Open({3, 5});
    ASSERT_TRUE(StepUntil(State::Active));
    Tap(2);
    Tap(6);
    EXPECT_EQ(game->state, State::FailureGlow);
    EXPECT_EQ(Crystal(6)->state, CrystalController::State::PlayFail);
    // The second note is 5, which lies on crystal 4. The wrongly tapped crystal 6 therefore glows
    // in the colour of crystal 4, showing the player which one was expected.
    const engine::Color expected = Crystal(4)->glowColor, shown = Crystal(6)->glow->color;
    EXPECT_FLOAT_EQ(shown.r, expected.r);
    EXPECT_FLOAT_EQ(shown.g, expected.g);
    Tap(4);
    EXPECT_EQ(game->state, State::FailureGlow) << "taps during the failure tone are ignored";
    ASSERT_TRUE(StepUntil(State::WaitToStart, 2));
    // After a mistake the full waiting time runs again. The two frames of tolerance cover the
    // steps around the change of state.
    EXPECT_NEAR(game->waitToStartTimer, CrystalGame::WAIT_TO_START_TIME, 2 * DT);
    ASSERT_TRUE(StepUntil(State::Active));
    EXPECT_EQ(game->activeNoteIndex, 0);
    EXPECT_EQ(game->activeMelody.notes.size(), 2u) << "the same melody again";
    EXPECT_EQ(game->activeMelody.notes[1].note, 5);
}

TEST_F(Crystals, EightQuietSecondsReplayTheMelodyAtOnce) {
    Open({1, 2});
    ASSERT_TRUE(StepUntil(State::Active));
    // 505 steps, just short of eight seconds. The tap on crystal 0 is the right one for note 1, so
    // the game stays Active, and after 505 more steps it would long have timed out had the tap not
    // restarted the count.
    Step(static_cast<int>(7.9f / DT));
    EXPECT_EQ(game->state, State::Active);
    Tap(0);
    Step(static_cast<int>(7.9f / DT));
    EXPECT_EQ(game->state, State::Active) << "a tap starts the quiet time again";
    ASSERT_TRUE(StepUntil(State::WaitToStart, 0.3f));
    // Two frames are far less than the usual waiting time, so reaching PlayMelody here shows that
    // the wait was skipped.
    Step(2);
    EXPECT_EQ(game->state, State::PlayMelody) << "no wait before an idle replay";
}

TEST_F(Crystals, ClosingCancelsInEveryPlayingState) {
    const std::vector<State> states = {State::WaitToStart, State::PlayMelody, State::Active, State::FailureGlow,
                                       State::SuccessGlow};
    for (State s : states) {
        SCOPED_TRACE(CrystalGame::ToString(s));
        // The round of the previous pass is shut down first, so that Open() activates the
        // interaction afresh.
        interaction->SetActive(false);
        Open({2, 4});
        if (s != State::WaitToStart) {
            // Both glow states are reached by taps, which count only once the game is Active.
            ASSERT_TRUE(StepUntil(s == State::PlayMelody ? s : State::Active));
        }
        // The melody 2, 4 lies on crystals 1 and 3, so crystal 0 is a mistake, while 1 and then 3
        // complete it.
        if (s == State::FailureGlow) Tap(0);
        if (s == State::SuccessGlow) {
            Tap(1);
            Tap(3);
        }
        ASSERT_EQ(game->state, s);
        game->OnCloseButton();
        EXPECT_EQ(game->state, State::Cancel);
        EXPECT_TRUE(host->RoundEnded());
    }
}

TEST_F(Crystals, AReplayAskedForBeforeAnyMelodyStartsAFreshOne) {
    // The host was never started here. With no notes and no valid index, StartPlayMelody() has to
    // choose a melody itself instead of reading an empty one.
    game->activeMelody = {};
    game->activeNoteIndex = -1;
    game->StartPlayMelody();
    EXPECT_EQ(game->state, State::PlayMelody);
    EXPECT_EQ(game->activeMelody.notes.size(), 2u);
}

TEST_F(Crystals, APausedGameHoldsStill) {
    Open({1, 2});
    host->_pauseMiniGame = true;
    // 320 steps, more than twice the usual wait, so only the pause can be holding the game in
    // WaitToStart.
    Step(static_cast<int>(5 / DT));
    EXPECT_EQ(game->state, State::WaitToStart);
    host->_pauseMiniGame = false;
    ASSERT_TRUE(StepUntil(State::PlayMelody, 2.1f));
}
