/*
 * Plays one candle visit through the whole game from a text script and checks the JSON lines the
 * script dumps on the way. The save has to be written first; Run then plays the script and returns
 * the parsed dumps, and the test compares the state before the visit with the state after it. The
 * expected mood is worked out with CareFormula from values found in the dumps.
 */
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

#include "support/GameRun.h"
#include "support/CareFormula.h"

namespace {

// The whole game, headless, from a save whose tutorials are all done, so a script can go
// straight to the candle.
class CareThroughRunner : public ::testing::Test {
protected:
    wenlo::test::GameRun game{"2026-03-01T09:00:00Z"};

    void SaveWithMood(float mood) {
        game.Save(mood, {{"tutorialState",
                          {{"tutorialsDone",
                            {"FirstWelcome", "CandleIntroduction", "CandleInteraction", "CandleMidInteraction",
                             "CandlePostInteraction"}}}}});
    }
    // Every JSON line the script printed.
    std::vector<nlohmann::json> Run(const std::string& script) { return game.Run(script, 3); }
    static const nlohmann::json* Candle(const nlohmann::json& state) {
        return wenlo::test::GameRun::ObjectState(state, "candle");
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
    // The script dumps state, flow, flow and state in that order, and the indexes below depend on
    // it. A different count stops the test here, before dumps[3] could read past the end.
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
    // The starting mood comes from the first dump, not from the 50 in the save, so a change during
    // the welcome would not upset the comparison.
    float moodBefore = before["state"]["mood"];
    float effect = (*candle)["nextEffect"];
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(static_cast<float>(after["state"]["mood"]), CareFormula(moodBefore, effect), 1e-4f);

    EXPECT_EQ(spoken["interactionState"], "Voice") << spoken.dump();
    std::string line = spoken["voiceText"];
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find('['), std::string::npos) << line;
}
