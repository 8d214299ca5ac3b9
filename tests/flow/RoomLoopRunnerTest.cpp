/*
 * Runs the real game binary on script files and judges it from outside, by its exit code and the
 * text it prints. The state dumps are JSON lines mixed with other output, so the first test
 * filters them out and compares the sequence of states with the expected path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"

namespace {

using ScriptRun = wenlo::test::CommandResult;

// The game binary on a script of the test folder, in a fresh data folder.
ScriptRun RunScript(const std::string& script) {
    // The clock is set to a fixed time, so the outcome does not depend on the day the test runs.
    return wenlo::test::RunGame(wenlo::test::TestScript(script), {.now = "2026-03-01T09:00:00Z"});
}

}  // namespace

TEST(RoomLoopRunner, PlaysTheMiniGameHearsTheLineAndOpensAndClosesTheMainMenu) {
    ScriptRun r = RunScript("room_loop.script");
    ASSERT_EQ(r.exitCode, 0) << r.out;

    std::vector<std::pair<std::string, std::string>> seen;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that open with a brace are parsed, because parse throws on text that is not
        // JSON.
        if (line.empty() || line[0] != '{') continue;
        auto j = nlohmann::json::parse(line);
        std::string state = j["state"];
        // Each main state has its sub-state in a field of its own. Anything but Room and
        // Interaction is read as a menu.
        std::string sub = state == "Room" ? j["roomState"] : state == "Interaction" ? j["interactionState"] : j["menuState"];
        seen.emplace_back(state, sub);
    }
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Interaction", "Base"}, {"Interaction", "Voice"}, {"Room", "Base"}, {"Menu", "Base"}, {"Room", "Base"}};
    EXPECT_EQ(seen, expected) << r.out;
    EXPECT_EQ(r.out.find("WENLO ASSERT"), std::string::npos) << r.out;
}

TEST(RoomLoopRunner, DumpFlowStartsWithTheStatesByName) {
    ScriptRun r = RunScript("dump_flow.script");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // Matches the raw text, so the order of the fields counts as well as their values.
    EXPECT_NE(r.out.find(R"({"state":"Room","roomState":"Tutorial","interactionState":"Undefined","menuState":)"
                         R"("Undefined","interactionMenuState":"Undefined",)"),
              std::string::npos)
        << r.out;
}
