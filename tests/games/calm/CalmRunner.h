#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunGame.h"
#include "support/ShippedTutorials.h"
#include "support/TempFolder.h"

namespace wenlo::test {

// The whole game, headless, for a returning player who has seen every tutorial and whose room
// already shows the crystals. Each run starts from that save; the welcome-back line is tapped
// away before the script.
class CalmRunner : public ::testing::Test {
protected:
    static constexpr const char* NOW = "2026-03-01T10:00:00Z";

    TempFolder folder{"wenlo-calm"};
    // A tutorial the player has not seen yet, if any.
    std::string tutorialNotDone;
    // Everything the last run printed, its log included.
    std::string output;

    std::vector<nlohmann::json> Run(const std::string& script, int seed = 2) {
        WriteSave();
        const CommandResult run =
            RunGame("wait 3\ntap TutorialBubble\nwait 1\n" + script, {folder.path + "/data", NOW, seed});
        output = run.out;
        EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 3000);
        EXPECT_EQ(run.out.find("WENLO ASSERT"), std::string::npos) << run.out.substr(0, 3000);
        return JsonLines(run.out);
    }

    static double Mood(const nlohmann::json& state) { return state["state"]["mood"].get<double>(); }
    // The total uses on the care object's record, or -1 when it has none.
    static int Uses(const nlohmann::json& state, const std::string& definitionID) {
        for (const auto& o : state["objectStates"])
            if (o["definitionID"] == definitionID) return o["totalUses"];
        return -1;
    }

private:
    void WriteSave() {
        std::filesystem::remove_all(folder.path + "/data");
        std::filesystem::create_directories(folder.path + "/data");
        engine::DateTime now;
        engine::DateTime::TryParseIso(NOW, now);
        const int64_t ticks = now.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS;
        const nlohmann::json shown = {{{"wenloObject", "Crystals Button"}, {"needsFeedback", false}}};
        std::vector<std::string> done;
        for (const std::string& id : ShippedTutorialIds())
            if (id != tutorialNotDone) done.push_back(id);
        nlohmann::json save = {
            {"ver", 13},
            {"state", {{"ver", 2}, {"mood", 30}, {"lastTimePlayedUtc", ticks}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", done}}},
            {"progressionState",
             {{"ver", 1},
              {"lastCalendarTimeUtc", ticks},
              {"objectCollectionStates", {{{"ID", "CalmCollection"}, {"wenloObjects", shown}}}}}},
        };
        std::ofstream(folder.path + "/data/gameState.dat") << save.dump();
    }
};

}  // namespace wenlo::test
