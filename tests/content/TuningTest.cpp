#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/TuningSession.h"

using namespace wenlo;
using namespace wenlo::tuning;

namespace {

constexpr int SEEDS = 20;
constexpr float VERY_GOOD = 80;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The shipped effects on the game's care code, played by scripted sessions.
class Tuning : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(room.ContentLoaded()); }
    void TearDown() override { EXPECT_EQ(room.Errors(), 0); }

    // Minutes to the first VeryGoodMood of a fresh companion, one entry per seed.
    std::vector<double> MinutesToVeryGood(const PlayScript& script) {
        std::vector<double> minutes;
        for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
            room.NewCompanion(seed);
            minutes.push_back(room.PlayUntil(script, MoodLevel::VeryGoodMood, 60).value_or(99));
        }
        return minutes;
    }

    TuningRoom room;
};

}  // namespace

TEST_F(Tuning, VariedPlayBringsAFreshCompanionToVeryGoodMoodInAQuarterOfAnHour) {
    struct Case {
        const char* room;
        const PlayScript& script;
        // The slowest seed; the small made-up room may take longer.
        double longest;
    };
    for (const Case& c : {Case{"full room", FullRoomScript(), 30}, Case{"first day", FirstDayScript(), 30},
                          Case{"starting room", StartingRoomScript(), 40}}) {
        std::vector<double> minutes = MinutesToVeryGood(c.script);
        EXPECT_GE(Median(minutes), 12) << c.room;
        EXPECT_LE(Median(minutes), 25) << c.room;
        EXPECT_LE(*std::max_element(minutes.begin(), minutes.end()), c.longest) << c.room;
    }
}

TEST_F(Tuning, AFreshCompanionStartsLowAndRisesSteadily) {
    room.NewCompanion(7);
    EXPECT_GE(room.Mood(), 5);
    EXPECT_LE(room.Mood(), 10);
    room.PlayFor(FullRoomScript(), 30);
    // Every five minutes of varied play lift the mood, the slow top included.
    for (int minute = 5; minute <= 30; minute += 5)
        EXPECT_GT(room.MoodAt(minute), room.MoodAt(minute - 5) + 1) << "minute " << minute;
}

TEST_F(Tuning, RepeatingOneObjectAloneStallsWellBelowVeryGoodMood) {
    for (const auto& definition : room.Definitions().wenloObjects) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            room.NewCompanion(seed, 7.5f);
            room.PlayFor({{definition.ID, 1}}, 20);
            EXPECT_LT(room.MoodAt(20), 52) << definition.ID;
            // Spent: the second ten minutes add next to nothing.
            EXPECT_LT(room.MoodAt(20) - room.MoodAt(10), 2) << definition.ID;
        }
    }
}

TEST_F(Tuning, AnObjectRestedPastItsMemoryGivesItsFullEffectAgain) {
    room.NewCompanion(1, 40);
    for (int i = 0; i < 10; ++i) room.Play({"books", 1});
    float spent = room.Uses().back().baseEffect;
    // Twice the effect's memory, and more: every use has expired.
    room.Advance(11 * 60);
    room.Play({"books", 1});
    EXPECT_LT(spent, 0.5f);
    EXPECT_GT(room.Uses().back().baseEffect, 0.7f);
}

TEST_F(Tuning, HalfAnHourAwayCostsTwentyFivePointsAndTenMinutesOfPlayWinThemBack) {
    std::vector<double> replay;
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
        room.NewCompanion(seed);
        ASSERT_TRUE(room.PlayUntil(FullRoomScript(), MoodLevel::VeryGoodMood, 60)) << seed;
        float before = room.Mood();
        ASSERT_GT(before, VERY_GOOD);
        room.Away(30);
        EXPECT_NEAR(room.Mood(), before - 25, 1e-3f) << seed;
        replay.push_back(room.PlayUntil(FullRoomScript(), MoodLevel::VeryGoodMood, 60).value_or(99));
    }
    EXPECT_GE(Median(replay), 5);
    EXPECT_LE(Median(replay), 15);
}
