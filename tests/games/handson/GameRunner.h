#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunGame.h"
#include "support/ShippedTutorials.h"
#include "support/TempFolder.h"
#include "support/CareFormula.h"

namespace wenlo::test {

// The whole game, headless, in a fresh data folder, for a returning player who has seen every
// tutorial; a run keeps what it printed and the JSON lines of its dumps.
class HandsOnRunner : public ::testing::Test {
protected:
    static constexpr const char* NOW = "2026-03-01T10:00:00Z";
    TempFolder folder{"wenlo-handson"};
    std::string output;

    void SaveWithEveryTutorialDone(float mood) {
        std::filesystem::create_directories(folder.path + "/data");
        engine::DateTime now;
        ASSERT_TRUE(engine::DateTime::TryParseIso(NOW, now));
        save_ = {
            {"ver", 13},
            {"state", {{"ver", 2}, {"mood", mood}, {"lastTimePlayedUtc", now.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", ShippedTutorialIds()}}},
        };
    }

    // Each run starts again from the save written before it.
    std::vector<nlohmann::json> Run(const std::string& script) {
        std::ofstream(folder.path + "/data/gameState.dat") << save_.dump();
        const CommandResult run = RunGame(script, {folder.path + "/data", NOW, 2});
        output = run.out;
        EXPECT_EQ(run.exitCode, 0) << output.substr(0, 3000);
        EXPECT_EQ(output.find("WENLO ASSERT"), std::string::npos) << output.substr(0, 3000);
        return JsonLines(output);
    }

    // The welcome-back line types, then a tap closes it.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 1\n"; }

    // The dumped object whose path ends in this name.
    static const nlohmann::json* Object(const nlohmann::json& scene, const std::string& name) {
        for (const auto& o : scene) {
            const std::string path = o["path"];
            if (path.size() >= name.size() + 1 && path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
                return &o;
        }
        return nullptr;
    }

    static const nlohmann::json* CareObject(const nlohmann::json& state, const std::string& id) {
        for (const auto& o : state["objectStates"])
            if (o["definitionID"] == id) return &o;
        return nullptr;
    }

    // Every line of the last run's output that holds the fragment.
    std::vector<std::string> LogLines(const std::string& fragment) const {
        std::vector<std::string> found;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        return found;
    }

private:
    nlohmann::json save_;
};

// The mood after a finished use, as the care formula gives it.
using wenlo::test::CareFormula;

}  // namespace wenlo::test
