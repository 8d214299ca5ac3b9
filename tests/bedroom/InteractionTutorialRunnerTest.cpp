/*
 * Runs one script from a first start, through the welcome and the candle's own tutorial, then asks
 * for that tutorial again from the interaction menu. Three flow dumps show the game before, during
 * and after the replay.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"

using namespace wenlo::test;

namespace {

// Eight taps, half a second apart, carry the welcome to its end; a longer welcome needs more of
// them.
std::string Welcome() {
    std::string s = "wait 0.5\n";
    for (int i = 0; i < 8; ++i) s += "tap TutorialBubble\nwait 0.5\n";
    return s + "wait 0.1\n";
}

}  // namespace

// "How does this work?" in the interaction menu plays the object's own interaction tutorial
// again, over the game that is running.
TEST(InteractionTutorialRunner, HowDoesThisWorkShowsTheObjectsInteractionTutorialAgain) {
    // This is the first text of the candle's shipped tutorial, word for word, so rewording it
    // there breaks the comparison below.
    const std::string first =
        "You can write an intention first, or something you'd like to let go of. Or just tap the candle to light it.";
    std::string script = Welcome() +
                         "drag 100 1100 500 1100\nwait 1\ntap \"Candle Button\"\nwait 0.6\n"
                         "tap TutorialBubble\nwait 0.5\ntap TutorialBubble\nwait 0.5\ntap TutorialBubble\nwait 0.6\n"
                         "dump flow\n"
                         "key escape\nwait 0.6\n"
                         "tap InteractionMenuTutorialButton\nwait 0.8\n"
                         "dump flow\n"
                         "tap TutorialBubble\nwait 0.5\ntap TutorialBubble\nwait 0.5\ntap TutorialBubble\nwait 0.6\n"
                         "dump flow\n";
    auto run = RunGame(script, {.now = "2026-03-01T09:00:00Z"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto dumps = JsonLines(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_EQ(dumps[0]["state"], "Interaction");
    // With the first showing over, the text in the next dump can come only from the menu button.
    EXPECT_EQ(dumps[0]["tutorialText"], "");
    EXPECT_EQ(dumps[1]["state"], "Interaction");
    EXPECT_EQ(dumps[1]["tutorialText"], first);
    EXPECT_EQ(dumps[2]["state"], "Interaction") << "the game is still running after the tutorial";
    EXPECT_EQ(dumps[2]["tutorialText"], "");
    EXPECT_EQ(dumps[2]["interactionState"], "Base");
}
