#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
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
    std::string now;
    std::string output;

    explicit GameRun(std::string at = NOW) : now(std::move(at)) { std::filesystem::create_directories(DataDir()); }

    std::string DataDir() const { return folder.path + "/data"; }

    // `now` as the save's tick count.
    int64_t NowUtc() const {
        engine::DateTime time;
        engine::DateTime::TryParseIso(now, time);
        return time.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS;
    }

    // Last seen just now, with every tutorial seen; `extra` is merged into the save's top level.
    void Save(float mood, const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json save = {
            {"ver", 13},
            {"state", {{"ver", 2}, {"mood", mood}, {"lastTimePlayedUtc", NowUtc()}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", ShippedTutorialIds()}}},
        };
        save.merge_patch(extra);
        std::ofstream(DataDir() + "/gameState.dat") << save.dump();
    }

    // Empties the data folder, so the next save starts a run with nothing left from the last.
    void Fresh() {
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
    }

    // Every dump the script printed; the run must end well and assert nothing.
    std::vector<nlohmann::json> Run(const std::string& script, int seed = 2) {
        const CommandResult run = RunGame(script, {.dataDir = DataDir(), .now = now, .seed = seed});
        output = run.out;
        EXPECT_EQ(run.exitCode, 0) << output.substr(0, 3000);
        EXPECT_EQ(output.find("WENLO ASSERT"), std::string::npos) << output.substr(0, 3000);
        return JsonLines(output);
    }

    // Every line of the last run's output that holds the fragment.
    std::vector<std::string> LogLines(const std::string& fragment) const {
        std::vector<std::string> found;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        return found;
    }

    // Care objects already in the room, seen, as the progression records list them.
    static nlohmann::json Shown(std::initializer_list<const char*> buttons) {
        nlohmann::json shown = nlohmann::json::array();
        for (const char* button : buttons) shown.push_back({{"wenloObject", button}, {"needsFeedback", false}});
        return shown;
    }

    // The saved record of a care object, or null when the save has none.
    static const nlohmann::json* ObjectState(const nlohmann::json& save, const std::string& id) {
        for (const auto& object : save["objectStates"])
            if (object["definitionID"] == id) return &object;
        return nullptr;
    }

    // The first dumped scene object whose path ends in `/name`, or null.
    static const nlohmann::json* SceneObject(const nlohmann::json& scene, const std::string& name) {
        for (const auto& object : scene)
            if (PathEndsIn(object, name)) return &object;
        return nullptr;
    }

    // How many dumped scene objects named so are switched on.
    static int ActiveNamed(const nlohmann::json& scene, const std::string& name) {
        int n = 0;
        for (const auto& object : scene)
            if (object["activeInHierarchy"] && PathEndsIn(object, name)) ++n;
        return n;
    }

    // The welcome-back line is a bubble; it types, then a tap closes it.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 1\n"; }
    // The room dragged to show its left end, where the candle and the altar stand.
    static std::string ToTheLeft() { return "drag 100 1100 500 1100\nwait 1\n"; }
    // The room dragged to show its right half, where the massager and the painting stand.
    static std::string ToTheRight() { return "drag 600 300 200 300\nwait 1\n"; }

private:
    static bool PathEndsIn(const nlohmann::json& object, const std::string& name) {
        const std::string path = object["path"];
        return path.size() > name.size() && path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0;
    }
};

}  // namespace wenlo::test
