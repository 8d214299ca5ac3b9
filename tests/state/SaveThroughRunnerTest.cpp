#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/DateTime.h"
#include "state/StateTestSupport.h"
#include "support/FinishRound.h"
#include "support/RunGame.h"

namespace {

const char* NOW = "2026-03-01T09:00:00Z";

// The headless game on a data folder that outlives each run.
class SaveThroughRunner : public ::testing::Test {
protected:
    wenlo::test::TempFolder folder;

    std::string Run(const std::string& script) {
        const wenlo::test::CommandResult run =
            wenlo::test::RunGame(script, {.dataDir = folder.path + "/data", .now = NOW, .withLog = false});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return run.out;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(folder.path + "/data/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder.path + "/data");
        std::ofstream(folder.path + "/data/" + name, std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(SaveThroughRunner, AFirstRunWritesTheSaveAndASecondRunMovesItToTheBackup) {
    Run("wait 1\nquit\n");
    std::string first = Read("gameState.dat");
    EXPECT_EQ(first.rfind(R"({"ver":13,"state":{"ver":2,)", 0), 0u) << first;
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/data/backup_gameState.dat"));
    Run("wait 1\n");
    EXPECT_EQ(Read("backup_gameState.dat"), first);
}

TEST_F(SaveThroughRunner, DumpStatePrintsTheStateInTheSaveFilesFormAndPauseSaves) {
    std::string out = Run("wait 1\ndump state\npause\n");
    std::string line = out.substr(0, out.find('\n'));
    EXPECT_EQ(line.rfind(R"({"ver":13,"state":{"ver":2,)", 0), 0u) << out;
    // The pause's save (pushed into the backup by the save on quitting) is the very text dumped.
    EXPECT_EQ(Read("backup_gameState.dat"), line);
}

TEST_F(SaveThroughRunner, ARunWithADamagedMainFilePlaysOnFromTheBackup) {
    wenlo::engine::DateTime now;
    ASSERT_TRUE(wenlo::engine::DateTime::TryParseIso(NOW, now));
    std::string lastPlayed = std::to_string(now.Ticks() - wenlo::engine::DateTime::FILE_TIME_EPOCH_TICKS);
    std::string backup = R"({"ver":13,"state":{"ver":2,"mood":33,"lastTimePlayedUtc":)" + lastPlayed +
                         R"(,"skinColorR":0.5,"clothesTraced":true}})";
    Write("gameState.dat", R"({"ver":13,"state":{"ver":2,"mo)");
    Write("backup_gameState.dat", backup);
    std::string out = Run("dump state\n");
    EXPECT_NE(out.find(R"("skinColorR":0.5,)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("clothesTraced":true})"), std::string::npos) << out;
    // The closing save rotated the main file, by then a copy of the backup, into the backup.
    EXPECT_EQ(Read("backup_gameState.dat"), backup);
    EXPECT_NE(Read("gameState.dat").find(R"("skinColorR":0.5,)"), std::string::npos);
}

// A phone kills a game in the background without a word: a finished activity must already be
// on disk by then.
TEST_F(SaveThroughRunner, AFinishedActivityIsInTheSaveWhenTheGameIsKilledRightAfter) {
    std::string script = "wait 0.5\n";
    for (int i = 0; i < 8; ++i) script += "tap TutorialBubble\nwait 0.5\n";
    script += "wait 0.1\ndrag 100 1100 500 1100\nwait 1\ntap \"Candle Button\"\nwait 0.6\n";
    for (int i = 0; i < 3; ++i) script += "tap TutorialBubble\nwait 0.5\n";
    // The candle is lit and closed, which finishes the round; then the game just runs on until
    // it is killed.
    script += "wait 0.1\n" + wenlo::test::FinishRound("Candle Button") + "wait 2\nwait 86400\n";
    std::ofstream(folder.path + "/play.script") << script;
    const std::string data = folder.path + "/data";
    const std::string save = data + "/gameState.dat";
    // Started in the background; killed as soon as a save holds the candle's use, or after 30 s.
    std::string command = std::string(WENLO_BINARY) + " --headless --data-dir " + data + " --now " + NOW +
                          " --seed 1 --script " + folder.path + "/play.script >/dev/null 2>&1 & pid=$!; "
                          "for i in $(seq 1 300); do "
                          "grep -q '\"totalUses\":1' " + save + " 2>/dev/null && break; sleep 0.1; done; "
                          "kill -KILL $pid; wait $pid 2>/dev/null; true";
    wenlo::test::RunCommand(command);

    auto dumps = wenlo::test::JsonLines(Run("dump state\n"));
    ASSERT_EQ(dumps.size(), 1u);
    int candleUses = -1;
    for (auto& object : dumps[0]["objectStates"])
        if (object["definitionID"] == "candle") candleUses = object["totalUses"];
    EXPECT_EQ(candleUses, 1);
}
