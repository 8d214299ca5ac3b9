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

// A returning player's game, run headless on one data folder: each run carries on from the save
// the last one left.
class GameRun {
public:
    static constexpr const char* NOW = "2026-03-01T10:00:00Z";

    TempFolder folder{"wenlo-run"};
    std::string output;

    GameRun() { std::filesystem::create_directories(DataDir()); }

    std::string DataDir() const { return folder.path + "/data"; }

    // Last seen just now, with every tutorial seen; `extra` is merged into the save's top level.
    void Save(float mood, const nlohmann::json& extra = nlohmann::json::object()) {
        engine::DateTime now;
        engine::DateTime::TryParseIso(NOW, now);
        nlohmann::json save = {
            {"ver", 13},
            {"state",
             {{"ver", 2},
              {"mood", mood},
              {"lastTimePlayedUtc", now.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", ShippedTutorialIds()}}},
        };
        save.merge_patch(extra);
        std::ofstream(DataDir() + "/gameState.dat") << save.dump();
    }

    // Every dump the script printed; the run must end well and assert nothing.
    std::vector<nlohmann::json> Run(const std::string& script, int seed = 2) {
        const CommandResult run = RunGame(script, {.dataDir = DataDir(), .now = NOW, .seed = seed});
        output = run.out;
        EXPECT_EQ(run.exitCode, 0) << output.substr(0, 3000);
        EXPECT_EQ(output.find("WENLO ASSERT"), std::string::npos) << output.substr(0, 3000);
        return JsonLines(output);
    }

    // The welcome-back line is a bubble; it types, then a tap closes it.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 1\n"; }
    // The room dragged to show its left end, where the candle and the altar stand.
    static std::string ToTheLeft() { return "drag 100 1100 500 1100\nwait 1\n"; }
};

}  // namespace wenlo::test
