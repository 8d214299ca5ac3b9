/*
 * Runs the real game with small scripts and reads its JSON dumps to check the developer tools that
 * --debug adds. One test compares a plain run with a debug run, opens the overlay and presses one
 * of its actions; the other goes through the start menu by each of its buttons. Scenes are
 * searched by object path, so renaming an object breaks these checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

using namespace wenlo::test;

namespace {

// A fixed clock and a fixed seed make the runs repeatable.
constexpr const char* NOW = "2026-03-01T09:00:00Z";
constexpr const char* ACTIONS[] = {"DEBUG_RESET_TUTORIALS", "DEBUG_RESET_SAVE",    "DEBUG_ADD_MOOD",
                                   "DEBUG_REMOVE_MOOD",     "DEBUG_ADD_DAY",       "DEBUG_RESET_ALTAR",
                                   "DEBUG_ADD_ALTAR_THING", "DEBUG_RESET_TAROT"};

// Matches a part anywhere in the path, so a name also matches when it belongs to a parent of the
// listed object.
bool HasPathContaining(const nlohmann::json& scene, const std::string& part) {
    for (const auto& object : scene)
        if (object["path"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// A player's build has no developer console; `--debug` brings it, with one button per action.
TEST(DebugOverlay, OnlyWithDebugAndThenWithEveryActionAsAButton) {
    CommandResult plain = RunGame("wait 1\ndump scene\n", {.now = NOW, .seed = 1});
    ASSERT_EQ(plain.exitCode, 0) << plain.out.substr(0, 2000);
    std::vector<nlohmann::json> lines = JsonLines(plain.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(HasPathContaining(lines.back(), "DebugUI"));

    CommandResult debug = RunGame(
        "wait 0.1\ntap Continue\nwait 1\ndump state\ntap DebugButton\nwait 0.2\ndump scene\ntap DEBUG_ADD_MOOD\nwait 0.1\ndump state\n",
        {.now = NOW, .seed = 1, .args = "--debug"});
    ASSERT_EQ(debug.exitCode, 0) << debug.out.substr(0, 2000);
    lines = JsonLines(debug.out);
    // The dumps are read by position: the state before, the scene with the overlay open, and the
    // state after the action.
    ASSERT_EQ(lines.size(), 3u);
    for (const char* action : ACTIONS) EXPECT_TRUE(HasPathContaining(lines[1], std::string("/") + action)) << action;
    float before = lines[0]["state"]["mood"], after = lines[2]["state"]["mood"];
    // The tolerance leaves room for a small change of mood between the two dumps, apart from the
    // 10 the action adds.
    EXPECT_NEAR(after - before, 10, 0.5f) << "the button runs its action";
}

// With --debug the run opens on the developer's start menu, before the bedroom exists: Continue
// loads the game; Reset Save Game deletes the player file first, and only that file.
TEST(DebugStartMenu, ContinueLoadsTheGameAndResetDeletesThePlayerFile) {
    // The second name carries its own quotes because it contains spaces and goes into the script
    // as one argument.
    for (const char* button : {"Continue", "\"Reset Save Game\""}) {
        TempFolder folder{"wenlo-debug-start"};
        const std::string data = folder.path + "/data";
        std::filesystem::create_directories(data);
        // Only the file's existence matters to the test. The temporary stream closes at the end of
        // this statement, so the file is complete before the game starts.
        std::ofstream(data + "/playerInfo.dat") << "old";
        CommandResult run = RunGame("wait 0.1\ndump scene\ntap " + std::string(button) + "\nwait 0.5\ndump scene\n",
                                    {.dataDir = data, .now = NOW, .seed = 1, .args = "--debug"});
        ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
        std::vector<nlohmann::json> lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 2u) << button;
        EXPECT_TRUE(HasPathContaining(lines[0], "DebugStartMenu")) << button;
        EXPECT_FALSE(HasPathContaining(lines[0], "Root/Game/")) << "the game waits for the menu";
        EXPECT_FALSE(HasPathContaining(lines[1], "DebugStartMenu")) << button;
        EXPECT_TRUE(HasPathContaining(lines[1], "Root/Game/Room")) << button;
        bool reset = std::string(button) != "Continue";
        // Continue must leave the file in place and the reset must remove it, so the expected
        // result flips with the button.
        EXPECT_EQ(std::filesystem::exists(data + "/playerInfo.dat"), !reset) << button;
    }
}
