/*
 * These tests check the calendar from outside, by running the whole game headless with a script
 * and reading the scene dumps it prints. Each dump is reduced to the names of the switched-on
 * objects directly under the room. Progress passes from one run to the next only through the data
 * folder, so runs that share a folder must go forward in time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace {

namespace fs = std::filesystem;

// Names as they appear in the game's own scene, which differ from those the bedroom fixture uses.
const std::set<std::string> POOL = {"Moon Button", "Plantreading Button", "Cat Button", "Massager Button"};

using wenlo::test::TempFolder;

// Runs the game headless on `dataDir` and returns the switched-on objects of the room at each
// "dump scene" of the script.
std::vector<std::set<std::string>> RoomDumps(const std::string& dataDir, const std::string& now,
                                             const std::string& script) {
    const wenlo::test::CommandResult run =
        wenlo::test::RunGame(script, {.dataDir = dataDir, .now = now, .withLog = false});
    const std::string& out = run.out;
    EXPECT_EQ(run.exitCode, 0) << out.substr(0, 2000);
    std::vector<std::set<std::string>> dumps;
    std::istringstream lines(out);
    std::string line;
    const std::string room = "Root/Game/Room/";
    while (std::getline(lines, line)) {
        // A dump is one line of JSON that starts with a bracket; other output is skipped. A line
        // that starts this way but is not JSON makes the parser throw.
        if (line.empty() || line[0] != '[') continue;
        // Added before any object is looked at, so a dump with nothing switched on still keeps its
        // place in the list.
        std::set<std::string>& on = dumps.emplace_back();
        for (const auto& o : nlohmann::json::parse(line)) {
            std::string path = o["path"];
            // Keeps direct children only: "Root/Game/Room/Tarot Button" counts, while anything
            // below that button does not.
            if (path.rfind(room, 0) != 0 || path.find('/', room.size()) != std::string::npos) continue;
            if (o["activeSelf"]) on.insert(path.substr(room.size()));
        }
    }
    return dumps;
}

// Takes the last dump of the run, or an empty set when the script printed none.
std::set<std::string> RoomAfter(const std::string& dataDir, const std::string& now, const std::string& script) {
    auto dumps = RoomDumps(dataDir, now, script);
    return dumps.empty() ? std::set<std::string>{} : dumps.back();
}

size_t PoolObjectsOn(const std::set<std::string>& on) {
    size_t n = 0;
    for (const auto& name : POOL) n += on.count(name);
    return n;
}

}  // namespace

TEST(RunnerCalendar, ANewGameStartedOnConsecutiveDaysShowsDayOneDayTwoARestThenOnePoolObjectPerDate) {
    TempFolder temp;
    const std::string data = temp.path + "/data";
    fs::create_directories(data);
    const char* days[] = {"2026-03-01T09:00:00Z", "2026-03-02T09:00:00Z", "2026-03-03T09:00:00Z",
                          "2026-03-04T09:00:00Z", "2026-03-05T09:00:00Z", "2026-03-06T09:00:00Z"};
    std::vector<std::set<std::string>> rooms;
    // Every run uses the same folder, so each day carries on from the save of the day before.
    for (const char* day : days) rooms.push_back(RoomAfter(data, day, "wait 0.5\ndump scene\nquit\n"));

    EXPECT_TRUE(rooms[0].count("Candle Button"));
    EXPECT_FALSE(rooms[0].count("Tarot Button"));
    EXPECT_TRUE(rooms[1].count("Tarot Button"));
    EXPECT_FALSE(rooms[1].count("Journal Button"));
    EXPECT_TRUE(rooms[2].count("Journal Button"));
    // Index 0 is the starting day, so index 3 is the rest and the pool begins at index 4.
    EXPECT_EQ(PoolObjectsOn(rooms[3]), 0u);
    EXPECT_EQ(PoolObjectsOn(rooms[4]), 1u);
    EXPECT_EQ(PoolObjectsOn(rooms[5]), 2u);
    EXPECT_FALSE(rooms[5].count("Altar Button"));
}

TEST(RunnerCalendar, AClockJumpOfADayBringsTheNextObjectWhenThePlayerComesBack) {
    TempFolder temp;
    const std::string data = temp.path + "/data";
    fs::create_directories(data);
    std::string welcome = "wait 0.5\n";
    // Taps through the tutorial bubbles first, with time after each tap, since a busy room would
    // put the calendar off to a later return.
    for (int i = 0; i < 8; ++i) welcome += "tap TutorialBubble\nwait 0.5\n";
    // The game stays open throughout: the clock jumps one day, and the pause and resume stand for
    // the player's return.
    auto rooms = RoomDumps(data, "2026-03-01T09:00:00Z",
                           welcome + "wait 0.5\ndump scene\nclock +86400\npause\nresume\nwait 0.5\ndump scene\n");
    // Stops the test here if a dump is absent, because both are indexed below.
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_FALSE(rooms[0].count("Tarot Button"));
    EXPECT_TRUE(rooms[1].count("Tarot Button"));
}
