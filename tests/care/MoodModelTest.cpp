/*
 * Checks the rules behind the mood number: its range, its levels, what care adds and what time
 * away costs. The tests set a mood, then apply care or move the last played time or the fake
 * clock, and read the mood back from the global game state. Level changes reach the fixture
 * through a subscription, so announcements can be counted as well as values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CareTestSupport.h"

using namespace wenlo;
using wenlo::test::CareRoom;

namespace {

struct LevelChange {
    MoodLevel moodLevel, oldMoodLevel;
};

// A room that records every level change the mood manager announces.
struct MoodModel : ::testing::Test, CareRoom {
    std::vector<LevelChange> changes;
    // Declared after changes, so the list exists before the first callback can append to it and
    // outlives the subscription at the end.
    engine::Subscription subscription = moodManager->OnMoodLevelChange.Subscribe(
        [this](MoodLevel level, MoodLevel old) { changes.push_back({level, old}); });

    // Saves the "last played" stamp `minutesAgo` before now.
    void LastPlayedMinutesAgo(double minutesAgo) {
        // A negative value puts the stamp in the future, which is how a clock set back is tested.
        Companion().lastTimePlayedUtc = FileTime::FromUtcDate(services.clock.UtcNow().AddMinutes(-minutesAgo));
    }
    void SimulateAway() { GameState::Instance().SimulateMood(FileTime::ToUtcDate(Companion().lastTimePlayedUtc)); }
};

}  // namespace

TEST(MoodLevels, StrictBoundsInSinglePrecision) {
    struct Case {
        float mood;
        MoodLevel level;
    };
    // Each bound belongs to the level below it: exactly 80 is still good, and 80.001 is very good.
    // The same holds at 70, 52 and 30.
    for (auto c : {Case{100, MoodLevel::VeryGoodMood}, Case{80.001f, MoodLevel::VeryGoodMood},
                   Case{80, MoodLevel::GoodMood}, Case{70.001f, MoodLevel::GoodMood}, Case{70, MoodLevel::NeutralMood},
                   Case{52.001f, MoodLevel::NeutralMood}, Case{52, MoodLevel::BadMood},
                   Case{30.001f, MoodLevel::BadMood}, Case{30, MoodLevel::VeryBadMood}, Case{0, MoodLevel::VeryBadMood}})
        EXPECT_EQ(WenloState::CalculateMoodLevel(c.mood), c.level) << "mood " << c.mood;
}

TEST_F(MoodModel, SetMoodKeepsTheMoodOnTheScale) {
    SetMood(150);
    EXPECT_EQ(Mood(), 100);
    SetMood(-3);
    EXPECT_EQ(Mood(), 0);
}

TEST_F(MoodModel, ALevelChangeIsAnnouncedBeforeSetMoodReturns) {
    SetMood(70);
    // The step to 70 may itself announce a change, so the list is emptied before the one under
    // test.
    changes.clear();
    SetMood(71);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].moodLevel, MoodLevel::GoodMood);
    EXPECT_EQ(changes[0].oldMoodLevel, MoodLevel::NeutralMood);
    SetMood(72);
    EXPECT_EQ(changes.size(), 1u) << "the same level announces nothing";
}

TEST_F(MoodModel, CareGainsShrinkNearTheTop) {
    struct Case {
        float mood, effect, expected;
    };
    // An effect of 10 adds the full 10 at mood 0, 6.997 at 50 and 1.380 at 90, and at 100 it even
    // costs 0.207. Effects of 10 and -10 end 10 apart, not 20: from mood 50 they give 56.997 and
    // 46.997.
    for (auto c : {Case{0, 10, 10}, Case{50, 10, 56.997f}, Case{90, 10, 91.380f}, Case{100, 10, 99.793f},
                   Case{20, 30, 48.493f}, Case{50, -10, 46.997f}, Case{0, -10, 0}, Case{100, -10, 89.793f},
                   Case{42, 0, 42}}) {
        SetMood(c.mood);
        WenloManager::DoWenlo(c.effect);
        // The worked values are given to three decimals.
        EXPECT_NEAR(Mood(), c.expected, 0.001f) << "mood " << c.mood << ", effect " << c.effect;
    }
}

TEST_F(MoodModel, ANotANumberEffectLeavesTheMood) {
    SetMood(40);
    // A NaN stored as the mood would spread into everything computed from it, so the effect must
    // be dropped.
    WenloManager::DoWenlo(std::nanf(""));
    EXPECT_EQ(Mood(), 40);
}

TEST_F(MoodModel, TimeAwayWithinTheHourCostsMinutesSquaredOver36) {
    struct Case {
        double minutesAway;
        float mood, expected;
    };
    // 30 minutes cost 900 / 36 = 25, so 40 becomes 15, and 45 minutes cost 56.25. Half a minute
    // costs nothing, and neither does exactly 60, although the square would give 100 there.
    for (auto c : {Case{1, 50, 50 - 1 / 36.0f}, Case{10, 50, 50 - 100 / 36.0f}, Case{30, 40, 15}, Case{45, 80, 23.75f},
                   Case{59, 100, 100 - 3481 / 36.0f}, Case{60, 90, 90}, Case{0.5, 33, 33}}) {
        SetMood(c.mood);
        LastPlayedMinutesAgo(c.minutesAway);
        SimulateAway();
        EXPECT_NEAR(Mood(), c.expected, 1e-4f) << c.minutesAway << " minutes away from " << c.mood;
    }
}

TEST_F(MoodModel, TooLongAwayOrTooFarDownStartsTheMoodOverLow) {
    struct Case {
        double minutesAway;
        float mood;
    };
    // 30 minutes would take 25 from a mood of 20 and end below zero; the other two cases are
    // longer than an hour. The new mood is checked as a range from 1 to 10, not as one value.
    for (auto c : {Case{30, 20}, Case{61, 90}, Case{60 * 24 * 40, 100}}) {
        SetMood(c.mood);
        LastPlayedMinutesAgo(c.minutesAway);
        SimulateAway();
        EXPECT_GE(Mood(), 1) << c.minutesAway << " minutes away from " << c.mood;
        EXPECT_LE(Mood(), 10) << c.minutesAway << " minutes away from " << c.mood;
    }
}

TEST_F(MoodModel, AClockSetBackChangesNothing) {
    SetMood(64);
    LastPlayedMinutesAgo(-600);
    SimulateAway();
    EXPECT_EQ(Mood(), 64);
}

TEST_F(MoodModel, TimeAwayRenewsEveryObjectsRandomRepeatCount) {
    AddCareObject("candle", {test::EffectWithLines("Candle")});
    WenloObjectState& state = State("candle");
    // The flag is cleared by hand before each call, so finding it set again proves that this call
    // did it.
    state.randomCountDirty = false;
    LastPlayedMinutesAgo(5);
    SimulateAway();
    EXPECT_TRUE(state.randomCountDirty);
    state.randomCountDirty = false;
    GameState::Instance().ResetMood();
    EXPECT_TRUE(state.randomCountDirty);
}

TEST_F(MoodModel, ASaveLoadedHalfAnHourLaterShowsTheDecayedMood) {
    SetMood(40);
    GameState::Instance().OnSave();
    std::string save = GameState::Instance().ToJson();
    AdvanceSeconds(30 * 60);

    // The save is read into a separate object, and Load takes it over as the current state. Mood
    // asks for the current instance on each call, so it reads the loaded one.
    auto loaded = std::make_unique<GameState>();
    std::string error;
    ASSERT_TRUE(loaded->ReadJson(save, error)) << error;
    GameState::Load(std::move(loaded), GameStateDeserializeResult::Success);
    EXPECT_NEAR(Mood(), 15, 1e-4f);
}

TEST_F(MoodModel, ASaveLoadedAnHourAndAMinuteLaterStartsOverLow) {
    SetMood(40);
    GameState::Instance().OnSave();
    std::string save = GameState::Instance().ToJson();
    // One minute past the hour is enough to leave the squared cost behind, so the mood starts over
    // between 1 and 10.
    AdvanceSeconds(61 * 60);

    auto loaded = std::make_unique<GameState>();
    std::string error;
    ASSERT_TRUE(loaded->ReadJson(save, error)) << error;
    GameState::Load(std::move(loaded), GameStateDeserializeResult::Success);
    EXPECT_GE(Mood(), 1);
    EXPECT_LE(Mood(), 10);
}
