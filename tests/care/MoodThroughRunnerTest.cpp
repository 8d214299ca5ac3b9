#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DateTime.h"
#include "support/RunCommand.h"

namespace {

const char* NOW = "2026-03-01T09:00:00Z";

// The headless game on a data folder holding a save written some minutes before the run.
class MoodThroughRunner : public ::testing::Test {
protected:
    std::string folder;

    MoodThroughRunner() {
        std::string p = (std::filesystem::temp_directory_path() / "wenlo-care-XXXXXX").string();
        folder = mkdtemp(p.data());
        std::filesystem::create_directories(folder + "/data");
    }
    ~MoodThroughRunner() override { std::filesystem::remove_all(folder); }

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
        std::string scriptPath = folder + "/run.script";
        std::ofstream(scriptPath) << "dump state\n";
        std::string cmd = std::string(WENLO_BINARY) + " --headless --data-dir " + folder + "/data --now " + NOW +
                          " --seed 7 --script " + scriptPath + " 2>/dev/null";
        std::string out;
        const wenlo::test::CommandResult run = wenlo::test::RunCommand(cmd);
        out = run.out;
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
