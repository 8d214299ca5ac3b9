/*
 * Checks the command line and script runner of the game binary from outside, by exit code and
 * printed text. A good run ends with 0, while a bad script line or option ends with 1 and a
 * message that names it. Each case starts its own process through the local RunGame.
 */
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

// Puts the options first, since most cases here need no script. The qualified name below reaches
// the shared helper instead of calling this function again.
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
    // Compares the raw text, so the order of the keys counts too. The comma at the end shows that
    // more objects follow the root.
    EXPECT_NE(r.out.find(R"([{"path":"Root","activeSelf":true,"activeInHierarchy":true,"x":375.0,"y":667.0},)"), std::string::npos)
        << r.out;
}

TEST(Runner, ABadLineStopsTheRunAndNamesTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (auto c : {Case{"wait 1\n\nfly away\n", "test.script:3: unknown command \"fly\""},
                   Case{"# header\nwait soon\n", "test.script:2: usage: wait SECONDS"},
                   Case{"clock 5\n", "test.script:1: usage"},
                   // Numbers the runner cannot step or a date cannot hold.
                   Case{"wait 1e300\n", "test.script:1: wait takes 0 to 86400 seconds"},
                   Case{"wait inf\n", "test.script:1: wait takes 0 to 86400 seconds"},
                   Case{"wait nan\n", "test.script:1: wait takes 0 to 86400 seconds"},
                   Case{"frames 2147483648\n", "test.script:1: frames takes 0 to 5184000"},
                   Case{"clock +9e11\n", "test.script:1: clock moves at most 100 years"},
                   Case{"clock +inf\n", "test.script:1: clock moves at most 100 years"},
                   Case{"clock -3000000000\nclock -3000000000\nclock -3000000000\nclock -3000000000\nclock -3000000000\n",
                        "test.script:5: clock would leave the years 1601 to 9999"},
                   Case{"tap \"Moon Button\n", "test.script:1: a double quote is not closed"},
                   // A script does only what a finger can.
                   Case{"wait 0.5\ntap \"Candle Button\"\n", "test.script:2: tap Candle Button: off-screen at (-25, 561)"},
                   Case{"wait 0.5\ntap MenuButton\n", "test.script:2: tap MenuButton: covered by TutorialBackground"}}) {
        // The fixed date gives the clock cases a known starting year.
        auto r = RunGame("--now 2026-03-01T09:00:00Z", c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Runner, ABadOptionStopsTheRunAndNamesTheOption) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The frame count is too large even for 64 bits, and the dates fail on trailing text and on
    // hour 25.
    for (auto c : {Case{"--frames 99999999999999999999", "--frames"}, Case{"--utc-offset 1e300", "--utc-offset"},
                   Case{"--script /", "--script"}, Case{"--now 2026-03-01junk", "--now"},
                   Case{"--now 2026-03-01T25:00", "--now"},
                   Case{"--content-dir /no/such/folder", "There is no content folder at /no/such/folder"}}) {
        auto r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Runner, QuitEndsTheScriptEarly) {
    // The unknown command would end the run with 1, as above, so a 0 shows that it was not
    // reached.
    auto r = RunGame("", "quit\nfly away\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}
