#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunCommand.h"
#include "support/ShippedTutorials.h"

namespace wenlo::test {

// The whole game, headless, in its own data folder. A run gives back every JSON line the
// script printed (its dumps) and the run's text.
class GameRun {
public:
    static constexpr const char* NOW = "2026-03-01T10:00:00Z";

    std::string folder;
    std::string output;

    GameRun() {
        std::string p = (std::filesystem::temp_directory_path() / "wenlo-run-XXXXXX").string();
        folder = mkdtemp(p.data());
        std::filesystem::create_directories(folder + "/data");
    }
    ~GameRun() { std::filesystem::remove_all(folder); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // A returning player, last seen just now, with every tutorial seen; `extra` is merged into
    // the save's top level.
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
        std::ofstream(folder + "/data/gameState.dat") << save.dump();
    }

    std::vector<nlohmann::json> Run(const std::string& script, int seed = 2) {
        std::ofstream(folder + "/run.script") << script;
        const std::string cmd = std::string(WENLO_BINARY) + " --headless --data-dir " + folder + "/data --now " + NOW +
                                " --seed " + std::to_string(seed) + " --script " + folder + "/run.script 2>&1";
        const CommandResult run = RunCommand(cmd);
        output = run.out;
        EXPECT_EQ(run.exitCode, 0) << output.substr(0, 3000);
        EXPECT_EQ(output.find("WENLO ASSERT"), std::string::npos) << output.substr(0, 3000);
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("{", 0) == 0 || line.rfind("[{", 0) == 0)
                dumps.push_back(nlohmann::json::parse(line, nullptr, false));
        return dumps;
    }

    // The welcome-back line is a bubble; it types, then a tap closes it.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 1\n"; }
};

}  // namespace wenlo::test
