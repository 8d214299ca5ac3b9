/*
 * Plays a shipped script of key presses against the real game and follows it through twelve dumps,
 * from the privacy dialog to the request to quit. A second run on the same data folder then shows
 * that the settings were saved and are applied at start.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

using namespace wenlo::test;

// The shipped keyboard script plays a first start through to "Save and quit" without a single
// touch, and what it changed is still there when the game starts again on the same folder.
TEST(KeyboardPlayRunner, AFirstStartIsPlayedToQuittingWithKeysAloneAndItsSettingsOutliveARestart) {
    const std::string script = TestScript("keyboard_first_start.script");
    // An empty script would pass the search below without proving anything, so it has to stop the
    // test here.
    ASSERT_FALSE(script.empty());
    // The leading line break ties each word to the start of a line, so the same word inside a
    // comment or a name does not count.
    for (const char* pointer : {"\ntap ", "\ntouch ", "\ndrag ", "\npinch ", "\nwheel ", "\ndebug "})
        EXPECT_EQ(script.find(pointer), std::string::npos) << "not a key: " << pointer;

    TempFolder dir("wenlo-keys");
    const std::string data = dir.path + "/data";
    auto run = RunGame(script, {.dataDir = data, .now = "2026-03-01T21:00:00Z", .args = "--privacy-dialog"});
    ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 3000);
    EXPECT_EQ(run.out.find("WENLO ASSERT"), std::string::npos);
    auto d = JsonLines(run.out);
    // Every check below picks its dump by position. Adding or removing a dump in the script shifts
    // them all, and this count catches that first.
    ASSERT_EQ(d.size(), 12u) << run.out.substr(0, 3000);
    EXPECT_EQ(d[0]["focused"], "Accept Button");
    EXPECT_EQ(d[1]["roomState"], "Base") << "the welcome is over";
    EXPECT_EQ(d[2]["focused"], "Candle Button");
    EXPECT_EQ(d[3]["currentInteraction"], "CandleInteraction");
    EXPECT_EQ(d[3]["interactionState"], "Base");
    EXPECT_EQ(d[4]["focused"], "CandleTapArea");
    EXPECT_EQ(d[5]["focused"], "InteractionMenuCloseButton");
    EXPECT_EQ(d[6]["interactionState"], "Voice") << "the round ended and the companion answers";
    EXPECT_EQ(d[7]["focused"], "ReducedMotionButton");
    EXPECT_TRUE(d[8]["reducedMotion"].get<bool>());
    EXPECT_DOUBLE_EQ(d[8]["textScale"].get<double>(), 1.5);
    EXPECT_TRUE(d[8]["highContrast"].get<bool>());
    // Volumes are compared with a small tolerance, since a value such as 0.7 has no exact binary
    // form.
    EXPECT_NEAR(d[8]["soundVolume"].get<double>(), 0.7, 1e-4);
    EXPECT_NEAR(d[8]["musicVolume"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(d[9]["state"], "Room");
    EXPECT_EQ(d[9]["menuState"], "Undefined") << "the page and the menu are closed";
    EXPECT_EQ(d[10]["focused"], "MainMenuExitButton");
    EXPECT_TRUE(d[11]["quitRequested"].get<bool>());

    // A new start on the folder: no dialog, and every setting applied from the save.
    auto again = RunGame("wait 1\ndump platform\ndump state\n",
                         {.dataDir = data, .now = "2026-03-01T22:00:00Z", .args = "--privacy-dialog"});
    ASSERT_EQ(again.exitCode, 0) << again.out.substr(0, 3000);
    auto e = JsonLines(again.out);
    ASSERT_EQ(e.size(), 2u) << again.out.substr(0, 3000);
    EXPECT_TRUE(e[0]["reducedMotion"].get<bool>());
    EXPECT_DOUBLE_EQ(e[0]["textScale"].get<double>(), 1.5);
    EXPECT_TRUE(e[0]["highContrast"].get<bool>());
    EXPECT_NEAR(e[0]["soundVolume"].get<double>(), 0.7, 1e-4);
    EXPECT_NEAR(e[0]["musicVolume"].get<double>(), 0.5, 1e-4);
    // The platform dump shows what is applied, this one what is stored. The text size is kept as
    // step 2, which the platform receives as a scale of 1.5.
    const auto& stored = e[1]["accessibilityOptions"];
    EXPECT_EQ(stored["textSize"], 2);
    EXPECT_EQ(stored["highContrast"], true);
    EXPECT_EQ(stored["reducedMotion"], true);
}
