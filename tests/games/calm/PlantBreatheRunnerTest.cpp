/*
 * Plays scripted sessions of the plant breathing game through the CalmRunner fixture and checks
 * the JSON dumps that come back. Each test hands Run one script; its waits decide where in a
 * breath each dump falls, and the dumps are read by their place in the script. The two helpers
 * mirror the care formula: the first rise in mood yields the effect, and the later rises are
 * predicted from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CalmRunner.h"

namespace {

// The mood after one care effect, as the companion takes it: smaller gains near the top.
double AfterCare(double mood, double effect) {
    // 4.712389 is three quarters of a full turn, so the sine equals cos(mood * k): 1 at mood 0,
    // about 0.70 at 50 and zero near 98.7. An effect of 10 thus lifts a mood of 50 to about 57.
    const double k = 5.0 / (100 * 3.1415927);
    return std::min(100.0, mood + effect * std::sin(mood * k - 4.712389));
}

// The effect that moved the mood from `before` to `after`.
double EffectBetween(double before, double after) {
    // Inverts AfterCare. It holds only while the cap of 100 was not reached and `before` is well
    // below 98.7, where the divisor goes through zero.
    return (after - before) / std::sin(before * 5.0 / (100 * 3.1415927) - 4.712389);
}

class PlantBreatheRunner : public wenlo::test::CalmRunner {};

}  // namespace

TEST_F(PlantBreatheRunner, ThreeBreathsRaiseTheMoodThreeTimesAndClosingFinishesTheUse) {
    // The default pace is Focus: four seconds in, four held, four out.
    auto dumps = Run("drag 500 1100 100 1100\nwait 1\ntap \"Plantbreathe Button\"\nwait 1\ndump state\n"
                     "wait 12\ndump state\nwait 12\ndump state\nwait 12\ndump state\n"
                     "tap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1.5\ndump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 6u);
    // The first four state dumps fall about 1, 13, 25 and 37 seconds after the start tap, so each
    // later one has exactly one more finished 12-second breath behind it.
    std::vector<double> moods;
    // Dump 4 is the flow dump, so the list skips it and moods[4] comes from dumps[5], taken after
    // closing.
    for (int i : {0, 1, 2, 3, 5}) moods.push_back(Mood(dumps[i]));
    const double effect = EffectBetween(moods[0], moods[1]);
    ASSERT_GT(effect, 0) << "the first breath raised the mood";
    EXPECT_NEAR(moods[2], AfterCare(moods[1], effect), 0.01) << "the second breath, by the care formula";
    EXPECT_NEAR(moods[3], AfterCare(moods[2], effect), 0.01) << "the third breath";
    EXPECT_NEAR(moods[4], AfterCare(moods[3], effect), 0.01) << "closing finishes with one more full effect";

    EXPECT_EQ(dumps[4]["state"], "Interaction");
    EXPECT_EQ(dumps[4]["interactionState"], "Voice");
    EXPECT_NE(dumps[4]["voiceText"], "") << "the companion answers";
    EXPECT_EQ(Uses(dumps[5], "plantbreathe"), 1);
}

TEST_F(PlantBreatheRunner, ClosingBeforeTheFirstBreathKeepsBreathing) {
    // The close tap comes about 2.6 seconds after the start, well inside the first 12-second
    // breath.
    auto dumps = Run("drag 500 1100 100 1100\nwait 1\ntap \"Plantbreathe Button\"\nwait 2\ntap MenuButton\nwait 0.6\n"
                     "tap InteractionMenuCloseButton\nwait 1.5\ndump flow\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["state"], "Interaction");
    EXPECT_EQ(dumps[0]["interactionState"], "Base");
    EXPECT_EQ(dumps[0]["currentInteraction"], "PlantBreatheInteraction");
}

TEST_F(PlantBreatheRunner, ThePaceChosenInTheMenuIsStoredAndBreathed) {
    // Calm: four seconds in, six out, no hold: one breath in ten seconds.
    auto dumps = Run("drag 500 1100 100 1100\nwait 1\ntap \"Plantbreathe Button\"\nwait 1\ntap MenuButton\nwait 0.6\n"
                     "tap InteractionMenuCustomization1\nwait 0.6\ntap ToggleOption0\ntap ToggleOptionsCloseButton\n"
                     "wait 0.6\ndump state\nwait 10.2\ndump state\n");
    ASSERT_EQ(dumps.size(), 2u);
    // Stays null if no option of type 0 is stored, and the comparison below then fails.
    nlohmann::json pace;
    for (const auto& o : dumps[0]["optionsState"]["options"])
        if (o["type"] == 0) pace = o["option"];
    EXPECT_EQ(pace, "Calm");
    EXPECT_GT(Mood(dumps[1]), Mood(dumps[0]))
        << "a Calm breath is done in ten seconds";
}

TEST_F(PlantBreatheRunner, TheFirstMenuPressShowsTheMidGameTutorialInsteadOfDoingNothing) {
    // Must be set before Run, because the whole script has been played once Run returns.
    tutorialNotDone = "PlantBreatheMidInteraction";
    auto dumps = Run("drag 500 1100 100 1100\nwait 1\ntap \"Plantbreathe Button\"\nwait 2\ntap MenuButton\nwait 0.5\ndump flow\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["interactionState"], "Tutorial");
    EXPECT_EQ(dumps[0]["tutorialText"], "You're doing it. Every breath out helps a little.");
}
