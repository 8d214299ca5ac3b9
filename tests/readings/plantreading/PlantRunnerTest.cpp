/*
 * Plays plant readings end to end by sending text scripts to the runner and examining the dumps
 * that come back. Each test saves a starting mood, builds one script from shared pieces such as
 * WelcomeBack and CloseThroughMenu, and runs it in a single call. Dumps return in script order and
 * are picked by position, so adding or removing a dump command shifts the indexes used after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "readings/ReadingsRunner.h"

using namespace wenlo;

namespace {

class PlantRunner : public test::ReadingsRunner {
protected:
    // The finger goes down, then glides up the stalk from slot to slot, slowly enough for the
    // pointer to follow.
    static std::string TraceToTheTop(int slots = 30) {
        // With slots = 3 the finger visits PlantSlot0, PlantSlot1 and PlantSlot2. The default of
        // 30 matches the node count, so the last move reaches PlantSlot29, the top node.
        std::string script = "touch down 375 300\ntouch move PlantSlot0 10\n";
        for (int i = 1; i < slots; ++i) script += "touch move PlantSlot" + std::to_string(i) + " 100\n";
        return script + "touch up 375 1100\nwait 1.5\n";
    }
};

}  // namespace

TEST_F(PlantRunner, TracingThePlantToTheTopStoresTheTopLeafsAnswerAndTheReadingComesBackForHalfAnHour) {
    Save(40);
    auto dumps = Run(WelcomeBack() + "dump state\ntap \"Plantreading Button\"\nwait 1.5\n" + TraceToTheTop() +
                     "dump state\ntap PlantReadingButton\nwait 1\ndump flow\ntap TutorialBubble\nwait 1\ndump flow\n"
                     "tap TutorialBubble\nwait 1\n" +
                     CloseThroughMenu() +
                     "dump flow\ndump state\ntap VoiceBubble\n"
                     "wait 65\ntap \"Plantreading Button\"\nwait 1.5\ndump scene\n" +
                     CloseThroughMenu() + "dump state\n");
    // The script holds eight dump commands, and this check guards the fixed indexes below. A
    // command that produced no dump would otherwise pair the names with the wrong moments.
    ASSERT_EQ(dumps.size(), 8u);
    const auto& before = dumps[0];
    const auto& traced = dumps[1];
    const auto& answerLine = dumps[2];
    const auto& moodLine = dumps[3];
    const auto& spoken = dumps[4];
    const auto& afterFirst = dumps[5];
    const auto& again = dumps[6];
    const auto& afterSecond = dumps[7];

    const auto& readings = traced["state"]["plantReadingState"]["plantReadings"];
    ASSERT_EQ(readings.size(), 1u);
    const auto& reading = readings[0];
    ASSERT_EQ(reading["nodes"].size(), 30u);
    // Nodes are stored from the bottom up, so index 29 is the top leaf, whose answer the companion
    // repeats below.
    const std::string top = reading["nodes"][29]["answer"];
    EXPECT_FALSE(top.empty());
    EXPECT_FALSE(std::string(reading["nodes"][0]["answer"]).empty()) << "the bottom node is a leaf";
    EXPECT_GE(static_cast<int64_t>(reading["timeUtc"]), NowUtc());

    EXPECT_EQ(answerLine["interactionState"], "Tutorial");
    EXPECT_EQ(answerLine["tutorialText"], "Hmmm... " + top + ".");
    EXPECT_NE(moodLine["tutorialText"], "");
    EXPECT_NE(moodLine["tutorialText"], answerLine["tutorialText"]);

    // A plant traced to the top gives the full effect by the care formula.
    EXPECT_EQ(spoken["interactionState"], "Voice");
    EXPECT_NE(spoken["voiceText"], "");
    const auto* plant = ObjectState(afterFirst, "plantreading");
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ((*plant)["totalUses"], 1);
    // The effect is read from the dump after the visit and applied to the mood from before it.
    // That dump is taken while the voice line still shows, so the mood must already have changed
    // by then.
    const float effect = (*plant)["nextEffect"];
    EXPECT_NEAR(static_cast<float>(afterFirst["state"]["mood"]), test::CareFormula(before["state"]["mood"], effect),
                1e-3f);

    // A minute later the same plant is back, grown, with its reading button; nothing new is stored.
    EXPECT_EQ(ActiveNamed(again, "PlantReadingButton"), 1);
    EXPECT_EQ(ActiveNamed(again, "NodePointer"), 0);
    EXPECT_EQ(afterSecond["state"]["plantReadingState"]["plantReadings"].size(), 1u);
    const auto* plantAgain = ObjectState(afterSecond, "plantreading");
    ASSERT_NE(plantAgain, nullptr);
    // Looking at the grown plant again still counts as a use, although the list of readings stays
    // at one.
    EXPECT_EQ((*plantAgain)["totalUses"], 2);
}

TEST_F(PlantRunner, ClosingWhileTracingCancelsAndStoresNothing) {
    Save(40);
    auto dumps = Run(WelcomeBack() +
                     "dump state\ntap \"Plantreading Button\"\nwait 1.5\n"
                     "touch down 375 300\ntouch move PlantSlot0 10\ntouch move PlantSlot1 30\ntouch up 375 300\n" +
                     CloseThroughMenu() + "wait 1\ndump flow\ndump state\n");
    // Only the two lowest slots were touched before the finger lifted, so the trace is unfinished
    // when the menu closes the game. The mood is compared for exact equality, since a cancelled
    // visit must not add even a small effect.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1]["state"], "Room");
    EXPECT_TRUE(dumps[2]["state"]["plantReadingState"]["plantReadings"].empty());
    EXPECT_EQ(dumps[2]["state"]["mood"], dumps[0]["state"]["mood"]);
}

TEST_F(PlantRunner, TheChanceOptionIsChosenFromTheMenuAndStored) {
    Save(40);
    auto dumps = Run(WelcomeBack() +
                     "tap \"Plantreading Button\"\nwait 1.5\ntap MenuButton\nwait 1\n"
                     "tap InteractionMenuCustomization0\nwait 1\ntap ToggleOption1\nwait 0.3\n"
                     "tap ToggleOptionsCloseButton\nwait 1\ndump state\n");
    ASSERT_EQ(dumps.size(), 1u);
    std::string stored;
    // If no option of this type was saved, the string stays empty and the check below fails.
    for (const auto& option : dumps[0]["optionsState"]["options"])
        if (option["type"] == 4) stored = option["option"];
    EXPECT_EQ(stored, "Always No");
}
