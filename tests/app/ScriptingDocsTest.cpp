/*
 * Compares the commands registered with the script runner against the text of docs/scripting.md.
 * The runner is built as for a headless run but executes no script; it serves only to list its
 * names, so a newly registered command without an entry fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/GameScriptCommands.h"
#include "app/ServiceScriptCommands.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/headless/FrameDriver.h"
#include "platform/headless/ScriptRunner.h"

using namespace wenlo;

// docs/scripting.md is how a test writer learns the runner: every command the headless run
// knows has its entry there.
TEST(ScriptingDocs, EveryCommandHasAnEntry) {
    std::ifstream in(std::string(WENLO_SOURCE_DIR) + "/docs/scripting.md");
    ASSERT_TRUE(in) << "docs/scripting.md";
    std::stringstream text;
    text << in.rdbuf();
    const std::string docs = text.str();

    engine::FakeServices services;
    engine::Scene scene;
    engine::FrameDriver driver(scene, nullptr);
    std::ostringstream out;
    engine::ScriptRunner runner(driver, out);
    RegisterGameScriptCommands(runner);
    RegisterServiceScriptCommands(runner, services.analytics, services.app, services.sensors);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GT(runner.CommandNames().size(), 20u);
    for (const std::string& name : runner.CommandNames()) {
        // An entry is a name in backticks, alone or followed by a space and arguments. The closing
        // character keeps a longer command from counting as the entry of a shorter one.
        bool listed = docs.find("`" + name + "`") != std::string::npos || docs.find("`" + name + " ") != std::string::npos;
        EXPECT_TRUE(listed) << name << " is not in docs/scripting.md";
    }
}
