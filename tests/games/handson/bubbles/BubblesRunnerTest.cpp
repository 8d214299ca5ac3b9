/*
 * Plays a scripted session of the bubbles game through the runner and checks the JSON snapshots
 * its dump commands return. One state is taken before the stroke, a flow and state pair after it,
 * and a second pair once the spoken line is closed, so the assertions compare mood and use count
 * over time.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/handson/HandsOnRunner.h"

using namespace wenlo;

namespace {

class BubblesRunner : public test::HandsOnRunner {};

// A finger drawn across the kaleidoscope.
const char* STROKE =
    "touch down 420 760\ntouch move 450 780\ntouch move 480 800\ntouch move 510 820\ntouch move 540 840\n"
    "touch up 540 840\n";

}  // namespace

TEST_F(BubblesRunner, ATouchedCycleRaisesTheMoodOnceAndUntouchedOnesAfterItDoNot) {
    Save(40);
    auto dumps = Run(WelcomeBack() + "dump state\ntap \"Bubbles Button\"\nwait 3\n" + STROKE +
                     "wait 14\ndump flow\ndump state\n"
                     // The line has typed by now; a tap closes it and the kaleidoscope comes back.
                     "wait 3\ntap VoiceBubble\nwait 35\ndump flow\ndump state\n");
    // The fixed indices below depend on this count: 1 state, then flow, state, flow, state.
    ASSERT_EQ(dumps.size(), 5u);
    const nlohmann::json& before = dumps[0];
    const nlohmann::json& spoken = dumps[1];
    const nlohmann::json& after = dumps[2];
    const nlohmann::json& later = dumps[3];

    EXPECT_EQ(spoken["interactionState"], "Voice") << spoken.dump();
    EXPECT_NE(spoken["voiceText"], "");
    const nlohmann::json* bubbles = ObjectState(after, "bubbles");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ((*bubbles)["totalUses"], 1);
    const float effect = (*bubbles)["nextEffect"];
    EXPECT_GT(effect, 0);
    // The expected mood is computed from the reported effect, so the test holds whatever size that
    // effect has.
    EXPECT_NEAR(static_cast<float>(after["state"]["mood"]), test::CareFormula(before["state"]["mood"], effect), 1e-4f);

    EXPECT_EQ(later["state"], "Interaction") << "the kaleidoscope plays on";
    EXPECT_EQ(later["interactionState"], "Base");
    EXPECT_EQ((*ObjectState(dumps[4], "bubbles"))["totalUses"], 1) << "untouched cycles finish nothing";
    EXPECT_EQ(dumps[4]["state"]["mood"], after["state"]["mood"]);
}
