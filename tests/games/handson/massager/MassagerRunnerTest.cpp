/*
 * Plays a visit to the massager through a script of touches, then reads the dumps it leaves. In
 * order they are the state before rubbing, the flow right after it, the flow and the state two
 * seconds later, and the flow once the voice bubble has been tapped.
 */
#include <string>

#include "games/handson/HandsOnRunner.h"

using wenlo::test::RightHalfRunner;

namespace {

// Rubs back and forth over the whole shape, one move a frame: at a bad mood the shape is the
// heart, centred 40 units below the screen's middle.
std::string RubEverywhere() {
    // Eleven rows, y 500 to 740, of 21 moves each, 13 units apart. The direction flips per row, so
    // a row starts at the x where the last one ended and the path has no jumps.
    std::string s = "touch down 240 500\n";
    bool right = true;
    for (int y = 500; y <= 760; y += 24) {
        for (int i = 0; i <= 20; ++i) {
            const int x = right ? 240 + i * 13 : 500 - i * 13;
            s += "touch move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
        right = !right;
    }
    return s + "touch up 240 760\n";
}

}  // namespace

TEST_F(RightHalfRunner, RubbingTheWholeShapeAwayFinishesTheRoundAndAFreshOneFollowsTheLine) {
    auto dumps = Run(WelcomeBack() + "tap \"Massager Button\"\nwait 1.5\ndump state\n" + RubEverywhere() +
                     "dump flow\nwait 2\ndump flow\ndump state\ntap VoiceBubble\nwait 1.5\ndump flow\n");
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[1]["interactionState"], "Base") << "the flash and the second after it";
    EXPECT_EQ(dumps[2]["interactionState"], "Voice") << dumps[2].dump();
    const std::string line = dumps[2]["voiceText"];
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find('['), std::string::npos) << line;

    const auto* massager = ObjectState(dumps[3], "massager");
    ASSERT_NE(massager, nullptr);
    EXPECT_EQ((*massager)["totalUses"], 1);
    const float effect = (*massager)["nextEffect"];
    EXPECT_GT(effect, 0);
    // The expected mood is worked out from the mood dumped before the rubbing and the effect the
    // object recorded, so no fixed figure has to be kept in step.
    EXPECT_NEAR(float(dumps[3]["state"]["mood"]), wenlo::test::CareFormula(dumps[0]["state"]["mood"], effect), 1e-4f);

    EXPECT_EQ(dumps[4]["state"], "Interaction") << "the massager runs another round";
    EXPECT_EQ(dumps[4]["interactionState"], "Base") << dumps[4].dump();
    EXPECT_EQ(dumps[4]["currentInteraction"], "MassagerInteraction");
}
