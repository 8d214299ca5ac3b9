#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunGame.h"

namespace {

struct RunResult {
    int exitCode;
    std::string out;
};

RunResult RunGame(const std::string& args, const std::string& script = "") {
    const wenlo::test::CommandResult run = wenlo::test::RunGame(script, {.args = args});
    return {run.exitCode, run.out};
}

}  // namespace

TEST(Runner, RunsFramesAndExitsCleanly) {
    auto r = RunGame("--frames 10");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST(Runner, DumpSceneListsEveryObjectWithItsActiveFlags) {
    auto r = RunGame("", "wait 0.1\ndump scene  # comment\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find(R"([{"path":"Root","activeSelf":true,"activeInHierarchy":true},)"), std::string::npos)
        << r.out;
}

TEST(Runner, ABadLineStopsTheRunAndNamesTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (auto c : {Case{"wait 1\n\nfly away\n", "test.script:3: unknown command \"fly\""},
                   Case{"# header\nwait soon\n", "test.script:2: usage: wait SECONDS"},
                   Case{"clock 5\n", "test.script:1: usage"}}) {
        auto r = RunGame("", c.script);
        EXPECT_NE(r.exitCode, 0) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Runner, QuitEndsTheScriptEarly) {
    auto r = RunGame("", "quit\nfly away\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}
