#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/RunGame.h"
#include "support/ShippedTutorials.h"
#include "support/TempFolder.h"
#include "support/CareFormula.h"

namespace wenlo::test {

// The whole game, headless, in a fresh data folder, for a returning player who has seen every
// tutorial and whose room shows the night sky and the yes/no plant.
class ReadingsRunner : public ::testing::Test {
protected:
    static constexpr const char* NOW = "2026-03-01T22:00:00Z";
    TempFolder temp{"wenlo-readings"};
    const std::string folder = temp.path;

    ReadingsRunner() { std::filesystem::create_directories(folder + "/data"); }

    static int64_t NowUtc() {
        engine::DateTime now;
        engine::DateTime::TryParseIso(NOW, now);
        return now.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS;
    }

    void Save(float mood) {
        const int64_t now = NowUtc();
        nlohmann::json shown = nlohmann::json::array();
        for (const char* name : {"Moon Button", "Plantreading Button"})
            shown.push_back({{"wenloObject", name}, {"needsFeedback", false}});
        nlohmann::json save = {
            {"ver", 13},
            {"state", {{"ver", 2}, {"mood", mood}, {"lastTimePlayedUtc", now}}},
            {"progressionState",
             {{"ver", 1},
              {"lastCalendarTimeUtc", now},
              {"calendarState",
               {{"ID", "CalendarProgression"}, {"day1", true}, {"day2", true}, {"wenloObjects", shown}}}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", ShippedTutorialIds()}}},
        };
        std::ofstream(folder + "/data/gameState.dat") << save.dump();
    }

    // Every JSON line the script printed: objects for flow and state, arrays for the scene.
    std::vector<nlohmann::json> Run(const std::string& script) {
        const CommandResult run = RunGame(script, {.dataDir = folder + "/data", .now = NOW, .seed = 3});
        EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 3000);
        EXPECT_EQ(run.out.find("WENLO ASSERT"), std::string::npos) << run.out.substr(0, 3000);
        return JsonLines(run.out);
    }

    // The welcome-back line types, then a tap closes it.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 1\n"; }
    // Back to the room through the interaction menu.
    static std::string CloseThroughMenu() {
        return "tap MenuButton\nwait 1\ntap InteractionMenuCloseButton\nwait 1.5\n";
    }

    static const nlohmann::json* ObjectState(const nlohmann::json& save, const std::string& id) {
        for (const auto& object : save["objectStates"])
            if (object["definitionID"] == id) return &object;
        return nullptr;
    }
    // Scene objects switched on whose path ends with `/name`.
    static int ActiveNamed(const nlohmann::json& scene, const std::string& name) {
        int n = 0;
        for (const auto& o : scene) {
            const std::string path = o["path"];
            if (o["activeInHierarchy"] && path.size() > name.size() &&
                path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
                ++n;
        }
        return n;
    }
};

// The mood after a care use of `effect` from `mood`.
using wenlo::test::CareFormula;

}  // namespace wenlo::test
