#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/CareFormula.h"
#include "support/GameRun.h"

namespace wenlo::test {

// The whole game, headless, for a returning player who has seen every tutorial. Each run starts
// again, in an emptied data folder, from the save last set; it keeps what it printed.
class HandsOnRunner : public ::testing::Test {
protected:
    GameRun game;
    std::string output;

    // The save every following run starts from; `extra` is merged into its top level.
    void Save(float mood, const nlohmann::json& extra = nlohmann::json::object()) {
        mood_ = mood;
        extra_ = extra;
    }

    std::vector<nlohmann::json> Run(const std::string& script, int seed = 2) {
        game.Fresh();
        game.Save(mood_, extra_);
        std::vector<nlohmann::json> dumps = game.Run(script, seed);
        output = game.output;
        return dumps;
    }

    static std::string WelcomeBack() { return GameRun::WelcomeBack(); }
    static const nlohmann::json* Object(const nlohmann::json& scene, const std::string& name) {
        return GameRun::SceneObject(scene, name);
    }
    static const nlohmann::json* ObjectState(const nlohmann::json& save, const std::string& id) {
        return GameRun::ObjectState(save, id);
    }
    std::vector<std::string> LogLines(const std::string& fragment) const { return game.LogLines(fragment); }

private:
    float mood_ = 40;
    nlohmann::json extra_ = nlohmann::json::object();
};

// The massager and the painting already in the room, at a mood of 40; the welcome-back line is
// closed and the room dragged so their right half is on the screen.
class RightHalfRunner : public HandsOnRunner {
protected:
    RightHalfRunner() {
        Save(40, {{"progressionState",
                   {{"ver", 1},
                    {"calendarState",
                     {{"ID", ""},
                      {"wenloObjects", GameRun::Shown({"Massager Button"})},
                      {"day1", true},
                      {"day2", true},
                      {"skipDay", true}}},
                    {"objectCollectionStates",
                     {{{"ID", "HandsOnCollection"}, {"wenloObjects", GameRun::Shown({"Painting Button"})}}}}}}});
    }

    static std::string WelcomeBack() { return GameRun::WelcomeBack() + GameRun::ToTheRight(); }
};

}  // namespace wenlo::test
