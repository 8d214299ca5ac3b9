#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/GameRun.h"

namespace {

// The headless game on a data folder holding a save written some minutes before the run.
class MoodThroughRunner : public ::testing::Test {
protected:
    wenlo::test::GameRun game{"2026-03-01T09:00:00Z"};

    void SaveWithMood(float mood, double minutesBeforeNow) {
        const auto minutes = static_cast<int64_t>(minutesBeforeNow * 60 * 10'000'000);
        game.Save(mood, {{"state", {{"lastTimePlayedUtc", game.NowUtc() - minutes}}}, {"tutorialState", nullptr}});
    }
    // The mood that `dump state` prints.
    float DumpedMood() {
        const std::vector<nlohmann::json> dumps = game.Run("dump state\n", 7);
        if (dumps.empty()) {
            ADD_FAILURE() << game.output;
            return -1;
        }
        return dumps.back()["state"]["mood"].get<float>();
    }
};

}  // namespace

TEST_F(MoodThroughRunner, HalfAnHourAwayFromFortyLeavesFifteen) {
    SaveWithMood(40, 30);
    EXPECT_NEAR(DumpedMood(), 15, 1e-4f);
}

TEST_F(MoodThroughRunner, AnHourAndAMinuteAwayStartsTheMoodOverLow) {
    SaveWithMood(90, 61);
    float mood = DumpedMood();
    EXPECT_GE(mood, 1);
    EXPECT_LE(mood, 10);
}
