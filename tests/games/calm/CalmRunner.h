#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/ShippedTutorials.h"

namespace wenlo::test {

// The whole game, headless, for a returning player who has seen every tutorial and whose room
// already shows the crystals. Each run starts from that save; the welcome-back line is tapped
// away before the script.
class CalmRunner : public ::testing::Test {
protected:
    GameRun game;
    // A tutorial the player has not seen yet, if any.
    std::string tutorialNotDone;
    // Everything the last run printed, its log included.
    std::string output;

    std::vector<nlohmann::json> Run(const std::string& script, int seed = 2) {
        std::vector<std::string> done;
        for (const std::string& id : ShippedTutorialIds())
            if (id != tutorialNotDone) done.push_back(id);
        game.Fresh();
        game.Save(30, {{"tutorialState", {{"tutorialsDone", done}}},
                       {"progressionState",
                        {{"ver", 1},
                         {"lastCalendarTimeUtc", game.NowUtc()},
                         {"objectCollectionStates",
                          {{{"ID", "CalmCollection"}, {"wenloObjects", GameRun::Shown({"Crystals Button"})}}}}}}});
        std::vector<nlohmann::json> dumps = game.Run(GameRun::WelcomeBack() + script, seed);
        output = game.output;
        return dumps;
    }

    static double Mood(const nlohmann::json& state) { return state["state"]["mood"].get<double>(); }
    // The total uses on the care object's record, or -1 when it has none.
    static int Uses(const nlohmann::json& state, const std::string& definitionID) {
        const nlohmann::json* object = GameRun::ObjectState(state, definitionID);
        return object ? (*object)["totalUses"].get<int>() : -1;
    }
};

}  // namespace wenlo::test
