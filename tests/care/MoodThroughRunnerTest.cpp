#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DateTime.h"
#include "support/RunGame.h"

namespace {

const char* NOW = "2026-03-01T09:00:00Z";

// The headless game on a data folder holding a save written some minutes before the run.
class MoodThroughRunner : public ::testing::Test {
protected:
    wenlo::test::TempFolder temp{"wenlo-care"};
    std::string folder = temp.path;

    MoodThroughRunner() { std::filesystem::create_directories(folder + "/data"); }

    void SaveWithMood(float mood, double minutesBeforeNow) {
        wenlo::engine::DateTime now;
        ASSERT_TRUE(wenlo::engine::DateTime::TryParseIso(NOW, now));
        int64_t lastPlayed =
            now.AddMinutes(-minutesBeforeNow).Ticks() - wenlo::engine::DateTime::FILE_TIME_EPOCH_TICKS;
        std::ofstream(folder + "/data/gameState.dat")
            << R"({"ver":13,"state":{"ver":2,"mood":)" << mood << R"(,"lastTimePlayedUtc":)" << lastPlayed << "}}";
    }
    // The mood that `dump state` prints.
    float DumpedMood() {
        const wenlo::test::CommandResult run = wenlo::test::RunGame(
            "dump state\n", {.dataDir = folder + "/data", .now = NOW, .seed = 7, .withLog = false});
        const std::string& out = run.out;
        EXPECT_EQ(run.exitCode, 0) << out;
        size_t at = out.find(R"("mood":)");
        if (at == std::string::npos) {
            ADD_FAILURE() << out;
            return -1;
        }
        return std::strtof(out.c_str() + at + 7, nullptr);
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
