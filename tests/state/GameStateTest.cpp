/*
 * Checks the rules of the running game state: finding and creating object states, mood limits,
 * play time, absences, scheduled renewals, resets and the first start. Most tests build a state
 * directly, set one or two fields, call one method and compare the fields afterwards. Time comes
 * from the fake services, so stamps can be compared exactly with FileTime::Now. Static hooks stand
 * in for the listeners and the mood simulation, and they capture locals of the test by reference.
 */
#include <gtest/gtest.h>

#include "config/StringHash.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "state/StateTestSupport.h"

using namespace wenlo;

namespace {

class GameStateRecord : public ::testing::Test {
protected:
    GameStateRecord() { test::ForgetRun(); }
    ~GameStateRecord() override { test::ForgetRun(); }
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so both ForgetRun calls run with the services in place.
    engine::FakeServices services;
};

}  // namespace

TEST_F(GameStateRecord, RegisteringFindsOrAppendsAndNeverMovesStatesHeldElsewhere) {
    GameState g;
    engine::LogCapture log;
    WenloObjectState& candle = g.RegisterWenloObject("candle");
    EXPECT_TRUE(log.Contains("Creating WenloObjectState with invalid definition candle."));
    // Enough additions to make a plain vector reallocate. The reference taken above must still
    // name the same state, and the size ends at 201 because neither the repeated registration nor
    // the lookups add one.
    for (int i = 0; i < 200; ++i) g.RegisterWenloObject("object" + std::to_string(i));
    EXPECT_EQ(&g.RegisterWenloObject("candle"), &candle);
    EXPECT_EQ(g.FindWenloObjectState(StringHash("candle")), &candle);
    EXPECT_EQ(g.FindWenloObjectState(StringHash("missing")), nullptr);
    EXPECT_EQ(g.objectStates.size(), 201u);
}

TEST_F(GameStateRecord, TheMoodIsClampedAndEveryChangeReportsBothLevels) {
    std::vector<std::pair<MoodLevel, MoodLevel>> heard;
    WenloState::onUpdateMoodLevel = [&](MoodLevel now, MoodLevel before) { heard.push_back({now, before}); };
    WenloState s;
    s.SetMood(150);
    EXPECT_FLOAT_EQ(s.GetMood(), 100);
    s.SetMood(-3);
    EXPECT_FLOAT_EQ(s.GetMood(), 0);
    // Comparisons with NaN are false, so a plain clamp could let it through. Here it becomes 0,
    // and the change is reported although the level was already the lowest, which makes the third
    // entry.
    s.SetMood(NAN);
    EXPECT_FLOAT_EQ(s.GetMood(), 0);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(MoodLevel::VeryGoodMood, MoodLevel::VeryBadMood));
    EXPECT_EQ(heard[1], std::make_pair(MoodLevel::VeryBadMood, MoodLevel::VeryGoodMood));
}

TEST_F(GameStateRecord, MoodLevelsHaveStrictBounds) {
    struct Case {
        float mood;
        MoodLevel level;
    };
    // A limit belongs to the level below it: 30 is still very bad and 30.01 is bad, 80 is still
    // good and 80.5 is very good.
    for (auto c : {Case{0, MoodLevel::VeryBadMood}, Case{30, MoodLevel::VeryBadMood}, Case{30.01f, MoodLevel::BadMood},
                   Case{52, MoodLevel::BadMood}, Case{53, MoodLevel::NeutralMood}, Case{70, MoodLevel::NeutralMood},
                   Case{71, MoodLevel::GoodMood}, Case{80, MoodLevel::GoodMood}, Case{80.5f, MoodLevel::VeryGoodMood},
                   Case{100, MoodLevel::VeryGoodMood}})
        EXPECT_EQ(WenloState::CalculateMoodLevel(c.mood), c.level) << c.mood;
}

TEST_F(GameStateRecord, PlayTimeAddsUpAcrossSavesAndALoadRestartsTheRunClock) {
    engine::Scene scene;
    WenloState s;
    scene.Step(10);
    s.SetLastTimePlayed();
    EXPECT_FLOAT_EQ(s.totalPlayTime, 10);
    EXPECT_EQ(s.lastTimePlayedUtc, FileTime::Now());
    // Only the time since the previous call is added: 10 plus 5 gives 15, where adding the whole
    // run clock again would give 25.
    scene.Step(5);
    s.SetLastTimePlayed();
    EXPECT_FLOAT_EQ(s.totalPlayTime, 15);
    s.EnforceIntegrity();
    EXPECT_FLOAT_EQ(s.playTimeOffset, 0);
    // A run clock behind the offset (a new run without a load) never takes play time away.
    s.playTimeOffset = 1000;
    s.SetLastTimePlayed();
    EXPECT_FLOAT_EQ(s.totalPlayTime, 15);
}

TEST_F(GameStateRecord, ResumingMeasuresTheAbsenceAndAClockSetBackCountsAsNone) {
    struct Case {
        double sinceLastSave;
        bool quick;
    };
    // Under 60 seconds is quick, and 60 itself is not. At -3600 the last save lies an hour in the
    // future, which counts as no absence. The mood is simulated once in either case.
    for (auto c : {Case{30, true}, Case{59, true}, Case{60, false}, Case{300, false}, Case{-3600, true}}) {
        GameState g;
        int simulated = 0;
        GameState::moodRules.simulateMood = [&](GameState&, engine::DateTime) { ++simulated; };
        g.state.lastTimePlayedUtc = FileTime::Now() - engine::TimeSpan::FromSeconds(c.sinceLastSave).ticks;
        EXPECT_EQ(g.OnApplicationResumed(), c.quick) << c.sinceLastSave;
        EXPECT_EQ(simulated, 1);
    }
}

TEST_F(GameStateRecord, ACareObjectDrawsNewVariablesAfterEightFullLocalDays) {
    services.clock.SetLocalOffsetHours(-5);
    struct Case {
        double daysAgo;
        bool renewed;
    };
    // 7.9 days are 189.6 hours, short of the 192 that make eight full days, so the variables stay.
    // Exactly 8.0 already renews them.
    for (auto c : {Case{7.9, false}, Case{8.0, true}, Case{20, true}}) {
        WenloObjectState s;
        s.variableSetTimeUtc = FileTime::Now() - engine::TimeSpan::FromDays(c.daysAgo).ticks;
        s.currentVariables.push_back({"thing", "value"});
        s.DoScheduledResets();
        EXPECT_EQ(s.currentVariables.empty(), c.renewed) << c.daysAgo;
    }
}

TEST_F(GameStateRecord, AResetObjectStartsOverButKeepsItsIdentity) {
    WenloObjectState s;
    s.definitionID = "cat";
    s.totalUses = 4;
    s.needsHighlight = false;
    s.currentState = WenloObjectState::State::MiniGame;
    s.uses.push_back({1});
    engine::LogCapture log;
    s.Reset();
    // The identifier has to survive, because states are looked up by its hash.
    EXPECT_EQ(s.definitionID, "cat");
    EXPECT_EQ(s.totalUses, 0);
    EXPECT_TRUE(s.needsHighlight);
    EXPECT_TRUE(s.uses.empty());
    EXPECT_FALSE(log.Contains("This is bad."));
}

TEST_F(GameStateRecord, ANewGameHasALowMoodAndTheTwentyFourStrengths) {
    GameState g;
    engine::LogCapture log;
    g.FirstInit();
    EXPECT_GE(g.state.GetMood(), 5);
    EXPECT_LE(g.state.GetMood(), 10);
    EXPECT_EQ(g.state.lastTimePlayedUtc, FileTime::Now());
    EXPECT_EQ(g.progressionState.lastCalendarTimeUtc, FileTime::Now());
    // Stops the test on a wrong size, since the next line reads index 23.
    ASSERT_EQ(g.state.companionState.strengthValues.size(), 24u);
    EXPECT_EQ(g.state.companionState.strengthValues[23].strength, StrengthType::Spirituality);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "FirstInit "));
}

TEST_F(GameStateRecord, TheDoneListTakesEachNonEmptyIdOnce) {
    std::vector<std::string> reported;
    TutorialState::onTutorialDone = [&](const std::string& id) { reported.push_back(id); };
    TutorialState t;
    // The empty id and the second A are neither stored nor reported, so the hook hears the same
    // two ids as the list holds.
    for (const char* id : {"A", "", "B", "A"}) t.AddToDoneList(id);
    EXPECT_EQ(t.tutorialsDone, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(reported, t.tutorialsDone);
}
