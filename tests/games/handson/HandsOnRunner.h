#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunCommand.h"
#include "support/ShippedTutorials.h"
#include "support/CareFormula.h"

namespace wenlo::test {

// The whole game, headless, for a returning player who has seen every tutorial and whose room
// already shows the massager and the painting. Each run starts from the same save.
class HandsOnRunner : public ::testing::Test {
protected:
    static constexpr const char* NOW = "2026-03-01T10:00:00Z";
    std::string folder;

    HandsOnRunner() {
        std::string p = (std::filesystem::temp_directory_path() / "wenlo-handson-XXXXXX").string();
        folder = mkdtemp(p.data());
    }
    ~HandsOnRunner() override { std::filesystem::remove_all(folder); }

    void WriteSave(const std::string& data, float mood) {
        engine::DateTime now;
        ASSERT_TRUE(engine::DateTime::TryParseIso(NOW, now));
        auto shown = [](const char* name) { return nlohmann::json{{"wenloObject", name}, {"needsFeedback", false}}; };
        nlohmann::json save = {
            {"ver", 13},
            {"state",
             {{"ver", 2},
              {"mood", mood},
              {"lastTimePlayedUtc", now.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", ShippedTutorialIds()}}},
            {"progressionState",
             {{"ver", 1},
              {"calendarState",
               {{"ID", ""},
                {"wenloObjects", {shown("Massager Button")}},
                {"day1", true},
                {"day2", true},
                {"skipDay", true}}},
              {"objectCollectionStates",
               {{{"ID", "HandsOnCollection"}, {"wenloObjects", {shown("Painting Button")}}}}}}},
        };
        std::filesystem::create_directories(data);
        std::ofstream(data + "/gameState.dat") << save.dump();
    }

    // Runs the script on a fresh copy of the save; one JSON value per dump.
    std::vector<nlohmann::json> Run(const std::string& script, float mood = 40, int seed = 2) {
        static int runs = 0;
        const std::string data = folder + "/data" + std::to_string(++runs);
        WriteSave(data, mood);
        std::ofstream(folder + "/run.script") << script;
        const std::string cmd = std::string(WENLO_BINARY) + " --headless --data-dir " + data + " --now " + NOW +
                                " --seed " + std::to_string(seed) + " --script " + folder + "/run.script 2>&1";
        const CommandResult run = RunCommand(cmd);
        EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 3000);
        EXPECT_EQ(run.out.find("WENLO ASSERT"), std::string::npos) << run.out.substr(0, 3000);
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line, nullptr, false));
        return dumps;
    }

    // The welcome-back line closed, and the room dragged left so the massager and the
    // painting, on its right half, are on the screen.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 1\ndrag 600 300 200 300\nwait 1\n"; }

    static const nlohmann::json* ObjectState(const nlohmann::json& state, const std::string& id) {
        for (const auto& object : state["objectStates"])
            if (object["definitionID"] == id) return &object;
        return nullptr;
    }

    // The mood after a finished use with this effect.
    static float CareFormula(float mood, float effect) { return wenlo::test::CareFormula(mood, effect); }
};

}  // namespace wenlo::test
