#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"

using namespace wenlo::test;

// From the first start to quitting with the keyboard alone: Return and Space move the welcome
// on, Tab and Return open a care object's game, the back key opens and closes "Paused", the
// arrow keys pick "Back to the room", and from the menu "Save and quit" ends the run.
TEST(KeyboardPlayRunner, TheKeyboardAlonePlaysFromTheFirstStartToQuitting) {
    std::string script = "wait 0.5\n";
    for (int i = 0; i < 8; ++i) script += (i % 2 ? "key space\n" : "key return\n") + std::string("wait 0.5\n");
    script += "wait 0.1\ndump flow\n"
              // The menu button, then the first care object in reading order.
              "key tab\nkey tab\nkey return\nwait 1\n"
              "key return\nwait 0.5\nkey return\nwait 0.5\nkey return\nwait 0.5\ndump flow\n"
              "key escape\nwait 0.6\ndump flow\n"
              "key escape\nwait 0.6\ndump flow\n"
              // "Back to the room" is the last button of "Paused".
              "key escape\nwait 0.6\nkey up\nkey return\nwait 1.5\ndump flow\n"
              // The line after the game moves on with Return too.
              "key return\nwait 0.6\nkey return\nwait 0.6\nkey return\nwait 0.6\nkey return\nwait 0.6\n"
              "key escape\nwait 0.6\ndump flow\n"
              "key escape\nwait 0.6\ndump flow\n"
              // "Save and quit" is the last button of the menu.
              "key escape\nwait 0.6\nkey up\nkey return\nwait 1\ndump platform\n";
    auto run = RunGame(script, {.now = "2026-03-01T09:00:00Z"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto dumps = JsonLines(run.out);
    ASSERT_EQ(dumps.size(), 8u) << run.out;
    EXPECT_EQ(dumps[0]["state"], "Room");
    EXPECT_EQ(dumps[0]["tutorialText"], "") << "the welcome is over";
    EXPECT_NE(dumps[1]["currentInteraction"], "") << "a care object's game opened";
    EXPECT_EQ(dumps[1]["interactionState"], "Base");
    EXPECT_EQ(dumps[2]["interactionState"], "Menu") << "the back key opens Paused";
    EXPECT_EQ(dumps[3]["interactionState"], "Base") << "and closes it again";
    EXPECT_EQ(dumps[4]["state"], "Room");
    EXPECT_EQ(dumps[5]["state"], "Menu");
    EXPECT_EQ(dumps[6]["state"], "Room") << "the back key closes the menu it opened";
    EXPECT_EQ(dumps[7]["quitRequested"], true) << "Save and quit";
}
