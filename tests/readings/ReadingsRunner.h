#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/CareFormula.h"
#include "support/GameRun.h"

namespace wenlo::test {

// The whole game, headless, in a fresh data folder, for a returning player who has seen every
// tutorial and whose room shows the night sky and the yes/no plant.
class ReadingsRunner : public ::testing::Test {
protected:
    GameRun game{"2026-03-01T22:00:00Z"};

    int64_t NowUtc() const { return game.NowUtc(); }

    void Save(float mood) {
        game.Save(mood, {{"progressionState",
                          {{"ver", 1},
                           {"lastCalendarTimeUtc", NowUtc()},
                           {"calendarState",
                            {{"ID", "CalendarProgression"},
                             {"day1", true},
                             {"day2", true},
                             {"wenloObjects", GameRun::Shown({"Moon Button", "Plantreading Button"})}}}}}});
    }

    // Every JSON line the script printed: objects for flow and state, arrays for the scene.
    std::vector<nlohmann::json> Run(const std::string& script) { return game.Run(script, 3); }

    static std::string WelcomeBack() { return GameRun::WelcomeBack(); }
    // Back to the room through the interaction menu.
    static std::string CloseThroughMenu() {
        return "tap MenuButton\nwait 1\ntap InteractionMenuCloseButton\nwait 1.5\n";
    }

    static const nlohmann::json* ObjectState(const nlohmann::json& save, const std::string& id) {
        return GameRun::ObjectState(save, id);
    }
    static int ActiveNamed(const nlohmann::json& scene, const std::string& name) {
        return GameRun::ActiveNamed(scene, name);
    }
};

}  // namespace wenlo::test
