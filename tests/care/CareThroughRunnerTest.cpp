#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunGame.h"
#include "support/CareFormula.h"

namespace {

const char* NOW = "2026-03-01T09:00:00Z";

// The whole game, headless, from a save whose tutorials are all done, so a script can go
// straight to the candle.
class CareThroughRunner : public ::testing::Test {
protected:
    wenlo::test::TempFolder temp{"wenlo-care"};
    std::string folder = temp.path;

    CareThroughRunner() { std::filesystem::create_directories(folder + "/data"); }

    void SaveWithMood(float mood) {
        wenlo::engine::DateTime now;
        ASSERT_TRUE(wenlo::engine::DateTime::TryParseIso(NOW, now));
        int64_t lastPlayed = now.Ticks() - wenlo::engine::DateTime::FILE_TIME_EPOCH_TICKS;
        std::ofstream(folder + "/data/gameState.dat")
            << R"({"ver":13,"state":{"ver":2,"mood":)" << mood << R"(,"lastTimePlayedUtc":)" << lastPlayed
            << R"(},"tutorialState":{"ver":1,"tutorialsDone":["FirstWelcome","CandleIntroduction",)"
            << R"("CandleInteraction","CandleMidInteraction","CandlePostInteraction"]}})";
    }
    // Every JSON line the script printed.
    std::vector<nlohmann::json> Run(const std::string& script) {
        const wenlo::test::CommandResult run = wenlo::test::RunGame(
            script, {.dataDir = folder + "/data", .now = NOW, .seed = 3, .withLog = false});
        const std::string& out = run.out;
        EXPECT_EQ(run.exitCode, 0) << out;
        return wenlo::test::JsonLines(out);
    }
    static const nlohmann::json* Candle(const nlohmann::json& state) {
        for (const auto& object : state["objectStates"])
            if (object["definitionID"] == "candle") return &object;
        return nullptr;
    }
};

using wenlo::test::CareFormula;

}  // namespace

TEST_F(CareThroughRunner, ATappedCandlePlaysFinishesChangesTheMoodAndSpeaks) {
    SaveWithMood(50);
    auto dumps = Run(
        // The welcome affirmation, typed, then dismissed.
        "wait 3\ntap TutorialBubble\nwait 1\n"
        "dump state\n"
        "drag 100 1100 500 1100\nwait 1\ntap \"Candle Button\"\nwait 0.8\ndump flow\n"
        "tap CandleTapArea\nwait 0.3\ntap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1.0\n"
        "dump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 4u);
    const nlohmann::json& before = dumps[0];
    const nlohmann::json& playing = dumps[1];
    const nlohmann::json& spoken = dumps[2];
    const nlohmann::json& after = dumps[3];

    EXPECT_EQ(playing["state"], "Interaction");
    EXPECT_EQ(playing["interactionState"], "Base") << playing.dump();

    const nlohmann::json* candle = Candle(after);
    ASSERT_NE(candle, nullptr) << after.dump();
    EXPECT_EQ((*candle)["totalUses"], 1);
    EXPECT_EQ((*candle)["uses"].size(), 1u);
    float moodBefore = before["state"]["mood"];
    float effect = (*candle)["nextEffect"];
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(static_cast<float>(after["state"]["mood"]), CareFormula(moodBefore, effect), 1e-4f);

    EXPECT_EQ(spoken["interactionState"], "Voice") << spoken.dump();
    std::string line = spoken["voiceText"];
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find('['), std::string::npos) << line;
}
