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

const char* NOW = "2026-03-01T09:00:00Z";
constexpr int ROUNDS = 8;
// Longer than any object's rest, so every tap starts a use.
constexpr int SECONDS_BETWEEN_TAPS = 120;

// The whole game, headless, on a save whose tutorials are all done.
class VoiceVariety : public ::testing::Test {
protected:
    wenlo::test::GameRun game{NOW};

    void SaveWithMood(float mood) { game.Save(mood); }

    // Every JSON line the script printed.
    std::vector<nlohmann::json> Run(const std::string& script) { return game.Run(script, 11); }

    // The welcome affirmation, typed, then tapped away.
    static std::string Welcome() { return "wait 3\ntap TutorialBubble\nwait 1\n"; }

    struct RoomObject {
        std::string name;
        // Where a finger finds it in the starting view, canvas units.
        double x;
    };
    // The care objects standing in the room when the session starts, by scene name.
    std::vector<RoomObject> CareObjectsInTheRoom() {
        std::vector<nlohmann::json> dumps = Run(Welcome() + "dump scene\n");
        std::vector<RoomObject> objects;
        if (dumps.empty() || !dumps[0].is_array()) return objects;
        const std::string room = "Root/Game/Room/";
        const std::string suffix = " Button";
        for (const auto& object : dumps[0]) {
            std::string path = object["path"];
            if (!object["activeInHierarchy"] || path.rfind(room, 0) != 0) continue;
            std::string name = path.substr(room.size());
            if (name.find('/') == std::string::npos && name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                objects.push_back({name, object["x"].get<double>()});
        }
        return objects;
    }
};

}  // namespace

TEST_F(VoiceVariety, AScriptedSessionHearsADifferentLineOnMostTaps) {
    SaveWithMood(40);
    std::vector<RoomObject> objects = CareObjectsInTheRoom();
    ASSERT_GE(objects.size(), 3u);

    // Round after round each object once: the room dragged so that it is in view, a tap, the
    // game's finishing tap, the line, and the bubble tapped away.
    std::ostringstream script;
    script << Welcome();
    bool startingView = true;
    for (int round = 0; round < ROUNDS; ++round) {
        for (const RoomObject& object : objects) {
            bool needsLeftView = object.x < 40;
            bool needsStartingView = object.x > 710 - 400;
            if (needsLeftView && startingView) {
                script << "drag 100 1100 500 1100\nwait 1\n";
                startingView = false;
            } else if (needsStartingView && !startingView && !needsLeftView) {
                script << "drag 500 1100 100 1100\nwait 1\n";
                startingView = true;
            }
            script << "clock +" << SECONDS_BETWEEN_TAPS << "\n";
            script << "tap \"" << object.name << "\"\nwait 0.8\n";
            script << test::FinishRound(object.name);
            script << "dump flow\ntap VoiceBubble\nwait 0.9\n";
        }
    }
    script << "dump flow\n";
    std::vector<nlohmann::json> dumps = Run(script.str());
    ASSERT_EQ(dumps.size(), ROUNDS * objects.size() + 1);

    std::vector<std::string> lines;
    for (size_t i = 0; i + 1 < dumps.size(); ++i) {
        const nlohmann::json& flow = dumps[i];
        std::string sub = flow["state"] == "Room" ? flow["roomState"] : flow["interactionState"];
        ASSERT_EQ(sub, "Voice") << "tap " << i << ": " << flow.dump();
        std::string line = flow["voiceText"];
        EXPECT_FALSE(line.empty()) << "tap " << i;
        EXPECT_EQ(line.find('['), std::string::npos) << line;
        lines.push_back(line);
    }
    EXPECT_EQ(dumps.back()["state"], "Room");
    EXPECT_EQ(dumps.back()["roomState"], "Base");

    int changed = 0;
    for (size_t i = 1; i < lines.size(); ++i) changed += lines[i] != lines[i - 1];
    EXPECT_GE(changed, 0.7 * static_cast<double>(lines.size() - 1));
    // The same object tapped again mostly says something new too.
    int sameObjectPairs = 0, sameObjectChanged = 0;
    for (size_t i = objects.size(); i < lines.size(); ++i) {
        ++sameObjectPairs;
        sameObjectChanged += lines[i] != lines[i - objects.size()];
    }
    EXPECT_GE(sameObjectChanged, 0.7 * sameObjectPairs);
    // Not a handful of lines taking turns either.
    std::set<std::string> distinct(lines.begin(), lines.end());
    EXPECT_GE(distinct.size(), lines.size() / 2);
}
