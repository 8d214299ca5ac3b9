#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunCommand.h"

namespace {

struct ScriptRun {
    int exitCode = -1;
    std::string out;
};

// The game binary on a script of the test folder, in a fresh data folder.
ScriptRun RunScript(const std::string& script) {
    std::string dir = (std::filesystem::temp_directory_path() / "wenlo-flow-XXXXXX").string();
    if (!mkdtemp(dir.data())) return {};
    std::string cmd = std::string(WENLO_BINARY) + " --headless --seed 1 --now 2026-03-01T09:00:00Z --data-dir " + dir +
                      " --script " + std::string(WENLO_TEST_SCRIPTS) + "/" + script + " 2>&1";
    ScriptRun r;
    const wenlo::test::CommandResult run = wenlo::test::RunCommand(cmd);
    r.out = run.out;
    r.exitCode = run.exitCode;
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace

TEST(RoomLoopRunner, PlaysTheMiniGameHearsTheLineAndOpensAndClosesTheMainMenu) {
    ScriptRun r = RunScript("room_loop.script");
    ASSERT_EQ(r.exitCode, 0) << r.out;

    std::vector<std::pair<std::string, std::string>> seen;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto j = nlohmann::json::parse(line);
        std::string state = j["state"];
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
    EXPECT_NE(r.out.find(R"({"state":"Room","roomState":"Tutorial","interactionState":"Undefined","menuState":)"
                         R"("Undefined","interactionMenuState":"Undefined",)"),
              std::string::npos)
        << r.out;
}
