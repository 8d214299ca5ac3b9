/*
 * Drives the breathing plant through its phases and checks the paces it reads from text. The
 * fixture opens the game with a single pattern of the test's choosing and steps the scene by hand;
 * tests then follow the changes of state and compare picture, words, mood, pause and screen sleep.
 * A breath counts when the out-breath turns into the next in-breath, and care, closing and the
 * mid-game tutorial depend on that count. The PlantBreathePaces tests work on the definition
 * alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ContentManifest.h"
#include "games/calm/plantbreathe/PlantBreatheGame.h"
#include "games/calm/plantbreathe/PlantBreatheGameScene.h"
#include "care/WenloObjectUse.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

using namespace wenlo;
using State = PlantBreatheGame::State;
using Pattern = PlantBreatheGameDefinition::PatternDefinition;

namespace {

// Steps of 1/64 s keep every phase edge exact.
constexpr float DT = 1.0f / 64;

// The plant alone in a scene, opened the way the game flow opens it, with a pace of our own.
struct Plant : ::testing::Test {
    engine::FakeServices services;
    engine::LogCapture log;
    engine::Scene scene;
    engine::SceneObject* root = scene.Add(BuildPlantBreatheGame());
    engine::SceneObject* interaction = root->Find("PlantBreatheInteraction");
    WenloMiniGame* host = interaction->GetComponent<WenloMiniGame>();
    PlantBreatheGame* game = interaction->GetComponent<PlantBreatheGame>();
    engine::SceneObject careObject{"Plantbreathe Button"};

    Plant() {
        GameState::ResetInstance();
        // The reset comes first, since it replaces the state that the mood, the registered object
        // and later the chosen pace are written to. The destructor resets again so that nothing
        // reaches the next test.
        WenloObjectUse::Install();
        GameState::Instance().state.SetMood(10);
        GameState::Instance().RegisterWenloObject("plantbreathe").nextEffect = 2;
    }
    ~Plant() override { GameState::ResetInstance(); }

    void Open(const Pattern& pattern) {
        // The pattern list and the stored option must agree by name, or the game would fall back
        // to Focus. Both are set before activation because the first frame after it already starts
        // breathing.
        game->definition.patterns = {pattern};
        GameState::Instance().optionsState.OnSelect(OptionsItemType::BreathePattern, pattern.name);
        host->OnStartMiniGame(&careObject, "plantbreathe", {});
        interaction->SetActive(true);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(DT);
    }
    int Frame() const {
        // The frame number is the position of the shown sprite in the first customization, matched
        // by name. It is -1 when the image shows none of them, so a comparison with a real frame
        // then fails.
        const auto& sprites = game->definition.customization[0].sprites;
        for (size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i].name == game->breathingImage->sprite.name) return static_cast<int>(i);
        return -1;
    }
    // Steps until the state changes (at most a minute), returning the frames it took.
    int StepToNextState() {
        // The count includes the step in which the state changed. When nothing changes it gives up
        // after 3839 steps and returns -1, so a stuck game cannot hang the test.
        const State from = game->state;
        for (int n = 1; n < 64 * 60; ++n) {
            Step();
            if (game->state != from) return n;
        }
        return -1;
    }
    float Mood() const { return GameState::Instance().state.GetMood(); }
};

struct Timeline {
    Pattern pattern;
    std::vector<State> states;
};

Pattern Pace(const char* name, float in, float hold, float out) {
    Pattern p;
    p.name = name;
    p.breatheInTime = in;
    p.holdBreathTime = hold;
    p.breatheOutTime = out;
    return p;
}

}  // namespace

TEST_F(Plant, EachPhaseLastsItsPatternTimeAndTheFramesOpenThenClose) {
    // Calm has a hold of 0 and its list has no HoldBreath: a phase without length is skipped, not
    // shown for one frame.
    const std::vector<Timeline> cases = {
        {Pace("Focus", 1, 0.5f, 2), {State::BreatheIn, State::HoldBreath, State::BreatheOut, State::BreatheIn}},
        {Pace("Calm", 2, 0, 3), {State::BreatheIn, State::BreatheOut, State::BreatheIn}},
        {Pace("Sleep", 0.5f, 1.5f, 1), {State::BreatheIn, State::HoldBreath, State::BreatheOut, State::BreatheIn}},
    };
    for (const Timeline& c : cases) {
        SCOPED_TRACE(c.pattern.name);
        // Deactivating ends the previous case, so that the next one initialises again. The breath
        // count of 1 checked at the end of each case relies on that.
        interaction->SetActive(false);
        Open(c.pattern);
        Step();
        ASSERT_EQ(game->state, State::BreatheIn) << "the first frame initialises and starts breathing in";
        EXPECT_EQ(Frame(), 0);
        // Each pass of the loop covers one phase and adds the state that follows it, so the last
        // state in a list is entered but not run through.
        std::vector<State> seen = {game->state};
        while (seen.size() < c.states.size()) {
            const State phase = game->state;
            const float expected = phase == State::BreatheIn    ? c.pattern.breatheInTime
                                   : phase == State::HoldBreath ? c.pattern.holdBreathTime
                                                                : c.pattern.breatheOutTime;
            // One frame before the edge the plant is on its last frame of the phase.
            const int frames = static_cast<int>(expected / DT);
            // An in-breath of 1 s is 64 frames: after 63 the phase must still hold, and the single
            // step further down must end it.
            Step(frames - 1);
            ASSERT_EQ(game->state, phase);
            if (phase == State::BreatheIn) {
                EXPECT_EQ(Frame(), 7) << "fully open at the end of the in-breath";
            }
            if (phase == State::BreatheOut) {
                EXPECT_EQ(Frame(), 0) << "closed at the end of the out-breath";
            }
            Step();
            seen.push_back(game->state);
            if (game->state == State::BreatheOut) {
                EXPECT_EQ(Frame(), 7) << "the out-breath starts open";
            }
            if (game->state == State::BreatheIn) {
                EXPECT_EQ(Frame(), 0) << "the in-breath starts closed";
            }
        }
        EXPECT_EQ(seen, c.states);
        // Each list ends as the second in-breath begins, which is the moment the first breath
        // counts.
        EXPECT_EQ(game->breathCount, 1);
    }
}

TEST_F(Plant, HalfwayThroughAPhaseTheFrameIsHalfwayAndTheWordsHaveSwapped) {
    Open({"Calm", 2, 0, 2});
    Step();
    // Eight pictures over 128 frames last 16 frames each, so 64 frames in, the opening has reached
    // 64 / 16 = 4.
    Step(64);
    EXPECT_EQ(Frame(), 4);
    EXPECT_FLOAT_EQ(game->breatheInText->color.a, 1);
    StepToNextState();
    Step(64);
    EXPECT_EQ(Frame(), 4);
    // Half-way through the closing the picture is 4 as well. One more step tells the directions
    // apart, since an opening plant would stay at 4.
    Step();
    EXPECT_EQ(Frame(), 3) << "closing: the frame counts down";
    EXPECT_FLOAT_EQ(game->breatheOutText->color.a, 1);
    EXPECT_FLOAT_EQ(game->breatheInText->color.a, 0);
}

TEST_F(Plant, EveryBreathGivesCareUntilTheEighthThenTheBreathingGoesOn) {
    // Without a hold a breath has just two changes of state, and at a quarter of a second each it
    // takes 32 frames.
    Open({"Focus", 0.25f, 0, 0.25f});
    Step();
    std::vector<float> moods = {Mood()};
    for (int breath = 1; breath <= 10; ++breath) {
        StepToNextState();  // to the out-breath
        StepToNextState();  // the breath counts as the next in-breath starts
        moods.push_back(Mood());
        // Nobody taps in this test, so the tutorial is allowed by the breathing itself, from the
        // fourth breath on.
        EXPECT_EQ(host->_midInteraction, breath >= 4) << "breath " << breath;
    }
    for (int breath = 1; breath <= 10; ++breath) {
        // moods[0] was taken before the first breath, so moods[breath] minus the entry before it
        // is what that breath gave. Breaths 9 and 10 must give nothing.
        if (breath <= 8) {
            EXPECT_GT(moods[breath], moods[breath - 1]) << "breath " << breath;
        } else {
            EXPECT_EQ(moods[breath], moods[breath - 1]) << "breath " << breath;
        }
    }
    // The count stops at 8 although ten breaths were taken, while the state keeps cycling.
    EXPECT_EQ(game->breathCount, 8);
    EXPECT_EQ(game->state, State::BreatheIn);
}

TEST_F(Plant, ATapAllowsTheMidGameTutorialFromTheThirdBreathOn) {
    Open({"Focus", 0.25f, 0, 0.25f});
    Step();
    for (int breath = 1; breath <= 3; ++breath) {
        // These taps come with 0, 1 and 2 breaths done and must not open the tutorial. The tap
        // after the loop comes with 3 done and does, one breath sooner than without a tap.
        game->OnTap();
        EXPECT_FALSE(host->_midInteraction) << "before breath " << breath;
        StepToNextState();
        StepToNextState();
    }
    game->OnTap();
    EXPECT_TRUE(host->_midInteraction);
}

TEST_F(Plant, ClosingIsIgnoredUntilTheFirstBreathIsDone) {
    Open({"Focus", 1, 1, 1});
    // The first step initialises the game and the second is well inside the in-breath, so the
    // first attempt to close falls within a running phase.
    Step(2);
    for (int phase = 0; phase < 3; ++phase) {
        game->OnCloseButton();
        // The attempts fall in the in-breath, the hold and the out-breath in turn. The third
        // StepToNextState() completes the breath, and from then on closing is accepted and counts
        // as a success.
        EXPECT_FALSE(host->RoundEnded()) << "phase " << phase;
        StepToNextState();
    }
    ASSERT_EQ(game->breathCount, 1);
    game->OnCloseButton();
    EXPECT_EQ(game->state, State::Success);
    EXPECT_TRUE(host->RoundEnded());
}

TEST_F(Plant, APauseInTheOutBreathWaitsForTheNextInBreath) {
    Open({"Focus", 2, 0, 2});
    Step();
    StepToNextState();
    // 32 frames put the pause half a second into a two-second out-breath, leaving plenty of the
    // phase to run.
    Step(32);
    host->_pauseMiniGame = true;
    ASSERT_EQ(game->state, State::BreatheOut);
    EXPECT_FALSE(services.app.screenSleepAllowed) << "awake while breathing";
    StepToNextState();
    EXPECT_EQ(game->state, State::BreatheIn) << "the out-breath runs on under the pause";
    // 200 frames are a little over 3 s, longer than the whole in-breath, so without the pause the
    // state would have moved on.
    Step(200);
    EXPECT_EQ(game->state, State::BreatheIn);
    EXPECT_LT(game->time, 1.0f) << "stopped within the first second of the in-breath";
    EXPECT_TRUE(services.app.screenSleepAllowed) << "the screen may sleep while paused";
    host->_pauseMiniGame = false;
    // One step after the pause is lifted the screen must be kept awake again.
    Step();
    EXPECT_FALSE(services.app.screenSleepAllowed);
}

TEST_F(Plant, TheScreenStaysAwakeForTenMinutesOfBreathingThenMaySleep) {
    Open({"Focus", 4, 4, 4});
    Step();
    EXPECT_FALSE(services.app.screenSleepAllowed);
    // 599 s lies just inside the ten minutes and two seconds more makes 601 s, so the limit is
    // crossed between the two checks.
    Step(64 * 599);
    EXPECT_FALSE(services.app.screenSleepAllowed);
    Step(64 * 2);
    EXPECT_TRUE(services.app.screenSleepAllowed);
    interaction->SetActive(false);
    EXPECT_TRUE(services.app.screenSleepAllowed);
}

TEST_F(Plant, AStoredPaceThatNamesNoPatternBreathesAtFocus) {
    game->definition.patterns = PlantBreatheGameDefinition::DefaultPatterns();
    // The stored name matches none of the default patterns. The lookup must still return a usable
    // pattern, and the warning must carry the unknown name so that the bad setting can be found.
    GameState::Instance().optionsState.OnSelect(OptionsItemType::BreathePattern, "Gallop");
    const Pattern* pattern = game->CurrentPattern();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->name, "Focus");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Gallop"));
    // With no options at all there is no name to complain about, and the static lookup itself
    // supplies Focus.
    GameState::Instance().optionsState.options.clear();
    EXPECT_EQ(PlantBreatheGame::LookupPatternOption(), "Focus") << "nothing stored reads Focus";
}

TEST(PlantBreathePaces, TheShippedPacesAreCalmFocusAndSleep) {
    PlantBreatheGameDefinition definition;
    OptionalConfigText text = ContentManifest::Load(PlantBreatheGameDefinition::CONFIG);
    ASSERT_TRUE(text);
    // Parse() returns the list of faults, so an empty list means the text was accepted.
    EXPECT_TRUE(definition.Parse(*text).empty());
    struct Expected {
        const char* name;
        float in, hold, out;
    };
    for (const Expected& e : {Expected{"Calm", 4, 0, 6}, Expected{"Focus", 4, 4, 4}, Expected{"Sleep", 4, 7, 8}}) {
        const Pattern* p = definition.FindPattern(e.name);
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->breatheInTime, e.in) << e.name;
        EXPECT_EQ(p->holdBreathTime, e.hold) << e.name;
        EXPECT_EQ(p->breatheOutTime, e.out) << e.name;
    }
    EXPECT_EQ(definition.breatheInWord, "Breathe in");
}

TEST(PlantBreathePaces, AFaultyTextIsRefusedNamingFileAndLine) {
    const std::string good = "Pattern=Calm\nBreatheInTime=4\nBreatheOutTime=6\nPattern=Focus\nBreatheInTime=4\n"
                             "HoldBreathTime=4\nBreatheOutTime=4\nPattern=Sleep\nBreatheInTime=4\nBreatheOutTime=8\n";
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"Pattern=Calm\nBreatheInTime=0\nBreatheOutTime=6\n" + good.substr(good.find("Pattern=Focus")),
         "paces.txt:2: BreatheInTime must be more than 0 seconds"},
        {good + "Pattern=Extra\nBreatheInTime=four\n", "paces.txt:12: BreatheInTime is not a number"},
        {good.substr(0, good.find("Pattern=Sleep")), "no pattern is named Sleep"},
        {"BreatheInTime=3\n" + good, "paces.txt:1: BreatheInTime comes before any Pattern"},
        {good + "Pattern=Long\nBreatheInTime=3\n", "paces.txt:11: pattern Long has no BreatheOutTime"},
    };
    for (const Case& c : cases) {
        PlantBreatheGameDefinition definition;
        definition.patterns = PlantBreatheGameDefinition::DefaultPatterns();
        const std::vector<std::string> faults = definition.Parse({"paces.txt", c.text});
        ASSERT_FALSE(faults.empty()) << c.fault;
        bool found = false;
        // One text can yield several faults: Extra has a bad BreatheInTime and no BreatheOutTime
        // either. The wanted one may therefore stand anywhere in the list.
        for (const auto& f : faults) found = found || f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << c.fault << " in " << faults.front();
        // The first case gives Calm a time of 0, so finding 4 shows that the patterns set
        // beforehand survived the refused text.
        EXPECT_EQ(definition.FindPattern("Calm")->breatheInTime, 4) << "a refused text changes nothing";
    }
}

TEST(PlantBreathePaces, AFaultyShippedTextIsLoggedAndTheShippedPacesBreathe) {
    engine::LogCapture log;
    PlantBreatheGameDefinition definition;
    // Unlike Parse(), which hands its faults back, Load() logs them as errors and leaves the
    // definition usable. The three patterns and the hold of 7 for Sleep cannot come from this
    // text, which names only Calm.
    definition.Load(ConfigText{"objects/plantbreathe/breathing.txt", "Pattern=Calm\nBreatheInTime=0\n"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "breathing.txt:2"));
    ASSERT_EQ(definition.patterns.size(), 3u);
    EXPECT_EQ(definition.FindPattern("Sleep")->holdBreathTime, 7);
}
