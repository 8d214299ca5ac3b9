/*
 * Plays the game headless through text scripts and checks the JSON dumps that come back, to test
 * how the bedroom starts, which objects it holds and how a tap leads into a care object's game and
 * back. A test builds one script, runs it once and reads the dumps in the order the script asked
 * for them. Tests that tap or touch the room first store a save and begin the script with the
 * welcome-back steps, because an open tutorial would stand between the tap and the object.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "support/FinishRound.h"
#include "support/GameRun.h"
#include "support/ShippedTutorials.h"

using namespace wenlo;

namespace {

const char* NOW = "2026-03-01T10:00:00Z";
const std::string ROOM = "Root/Game/Room/";

// These are scene object names, matched exactly against dumped paths, so renaming an object in the
// room means renaming it here too.
const std::set<std::string> CARE_OBJECTS = {
    "Tarot Button",   "Moon Button",    "Plantreading Button", "Plantbreathe Button", "Candle Button",
    "Crystals Button", "Journal Button", "Books Button",        "Cat Button",          "Clothes Button",
    "Massager Button", "Painting Button", "Bubbles Button",     "Altar Button",
};

// The shipped definitions, parsed as the game parses them.
struct ShippedContent {
    engine::Scene scene;
    DefinitionManager* definitions = nullptr;

    ShippedContent() {
        // Moving the owner into the scene moves only the unique_ptr, so the component pointer
        // taken before the move stays valid for as long as the scene keeps the object.
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        ContentManifest::Apply(*definitions);
        definitions->Initialize();
    }
};

// The whole game, headless, in a fresh data folder; a run prints one JSON line per dump.
class BedroomRunner : public ::testing::Test {
protected:
    wenlo::test::GameRun game{NOW};

    // A returning player with every tutorial seen, so taps go straight to the objects.
    void SaveWithEveryTutorialDone(float mood) { game.Save(mood); }

    std::vector<nlohmann::json> Run(const std::string& script) { return game.Run(script); }

    static std::string WelcomeBack() { return wenlo::test::GameRun::WelcomeBack(); }

    // Pairs the main state with the sub-state that belongs to it: roomState for "Room",
    // interactionState for anything else. An open candle game gives {"Interaction", "Base"}.
    static std::pair<std::string, std::string> States(const nlohmann::json& flow) {
        std::string state = flow["state"];
        return {state, state == "Room" ? flow["roomState"] : flow["interactionState"]};
    }
};

using State = std::pair<std::string, std::string>;

}  // namespace

TEST_F(BedroomRunner, AFirstStartShowsTheWelcomeTutorialOverTheRoom) {
    auto dumps = Run("wait 0.5\ndump flow\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(States(dumps[0]), State("Room", "Tutorial"));
    ShippedContent content;
    const auto& welcome = content.definitions->wenloDefinition.tutorial.tutorialTexts;
    ASSERT_FALSE(welcome.empty());
    EXPECT_EQ(dumps[0]["tutorialText"], welcome.front().tutorialText);
}

TEST_F(BedroomRunner, TheRoomHoldsEveryCareObjectAsADirectChildWhetherShownOrNot) {
    auto dumps = Run("wait 0.5\ndump scene\n");
    ASSERT_EQ(dumps.size(), 1u);
    std::set<std::string> found;
    for (const auto& object : dumps[0]) {
        std::string path = object["path"];
        // rfind with position 0 is a prefix test. What remains after the prefix must be a bare
        // name: "Cat Button" matches, while a child such as "Cat Button/Highlight" does not, so
        // nested objects are left out.
        if (path.rfind(ROOM, 0) != 0) continue;
        std::string name = path.substr(ROOM.size());
        if (CARE_OBJECTS.count(name)) found.insert(name);
    }
    EXPECT_EQ(found, CARE_OBJECTS);
}

TEST_F(BedroomRunner, ATapOnAnObjectOpensItsGameWhichClosesBackToTheRoom) {
    SaveWithEveryTutorialDone(40);
    // The drag brings the candle into view before the tap. The first dump is taken inside the open
    // game, the other two after it was closed through its menu.
    auto dumps = Run(WelcomeBack() +
                     "drag 100 1100 500 1100\nwait 1\ntap \"Candle Button\"\nwait 0.8\ndump flow\n"
                     "tap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1\ndump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(States(dumps[0]), State("Interaction", "Base"));
    EXPECT_NE(dumps[0]["currentInteraction"], "");
    EXPECT_EQ(States(dumps[1]), State("Room", "Base"));
    for (const auto& object : dumps[2]["objectStates"])
        if (object["definitionID"] == "candle") {
            EXPECT_EQ(object["totalUses"], 0) << "a candle closed unlit is no use";
        }
}

TEST_F(BedroomRunner, AFinishedRoundSitsWithTheObjectAndTheCompanionAnswers) {
    SaveWithEveryTutorialDone(40);
    // FinishRound supplies the script steps that play the candle's round to its end; the single
    // dump expected below is the one added here.
    auto dumps = Run(WelcomeBack() + "drag 100 1100 500 1100\nwait 1\ntap \"Candle Button\"\nwait 0.8\n" +
                     test::FinishRound("Candle Button") + "dump flow\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(States(dumps[0]), State("Interaction", "Voice"));
    EXPECT_NE(dumps[0]["voiceText"], "");
}

TEST_F(BedroomRunner, ATapBesideADrawingInsideItsRectangleOpensNothing) {
    // Screen y grows upwards here: the touch lies 60 to the right of the jar's position and 80
    // below it.
    SaveWithEveryTutorialDone(40);
    // The bubble jar stands on the sill at (487, 795) on screen; its rectangle's lower right
    // corner is bare wall.
    auto dumps = Run(WelcomeBack() + "touch down 547 715\ntouch up 547 715\nwait 0.5\ndump flow\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(States(dumps[0]), State("Room", "Base"));
}
