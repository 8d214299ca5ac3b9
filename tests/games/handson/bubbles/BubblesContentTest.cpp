/*
 * Checks how the bubbles tuning is read from text. One test parses the shipped config and expects
 * no errors and usable values for all five mood levels. The other parses a text full of faults and
 * compares the complete list of errors, then makes sure that refused values left the defaults in
 * place while the valid lines still took effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ContentManifest.h"
#include "games/handson/bubbles/BubblesTuning.h"
#include "platform/Log.h"

using namespace wenlo;

namespace {

// Leaves out warnings and other levels, so only errors can fail a test.
std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
}

}  // namespace

TEST(BubblesContent, TheShippedKaleidoscopeParsesWithFiveFlocks) {
    OptionalConfigText text = ContentManifest::Load(ContentManifest::BUBBLES_CONFIG);
    // Has to stop the test here, because the optional text is dereferenced below.
    ASSERT_TRUE(text);
    BubblesTuning tuning;
    engine::LogCapture log;
    EXPECT_TRUE(BubblesTuning::Parse(*text, tuning));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Errors(log).empty()) << Errors(log).front();
    EXPECT_GT(tuning.lifetime, 0);
    EXPECT_GT(tuning.wedges, 0);
    for (MoodLevel level : {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood,
                            MoodLevel::VeryBadMood}) {
        // Every level needs its own petal count and at least one centre, as the mood may select
        // any of them.
        EXPECT_GT(tuning.petalResolutions.GetValue(level), 0) << ToString(level);
        EXPECT_FALSE(tuning.FlockFor(level).centres.empty()) << ToString(level) << " swirls about nothing";
    }
}

TEST(BubblesContent, BadValuesAreRefusedByLineAndKeepTheirDefaults) {
    const ConfigText text{"bubbles/test.txt",
                          "Lifetime=0\n"
                          "Wedges=0\n"
                          "Wedges=2.5\n"
                          "Petals_GoodMood=-3\n"
                          "Petals_SoSoMood=3\n"
                          "Randomness=0.1\n"
                          "Flock=GoodMood\n"
                          "SeparationDistance=-5\n"
                          "Centre=10\n"
                          "Repulsor=1,2,3\n"
                          "Swirl=4\n"};
    BubblesTuning tuning;
    engine::LogCapture log;
    EXPECT_FALSE(BubblesTuning::Parse(text, tuning));
    EXPECT_EQ(Errors(log), (std::vector<std::string>{
                               "ERROR: bubbles/test.txt(line 1): Lifetime must be a number above 0.",
                               "ERROR: bubbles/test.txt(line 2): Wedges must be a number above 0.",
                               "ERROR: bubbles/test.txt(line 3): Wedges must be a whole number above 0.",
                               "ERROR: bubbles/test.txt(line 4): Petals_GoodMood must be a whole number above 0.",
                               "ERROR: bubbles/test.txt(line 5): unknown key Petals_SoSoMood.",
                               "ERROR: bubbles/test.txt(line 6): the flock key Randomness comes before any Flock= line.",
                               "ERROR: bubbles/test.txt(line 8): SeparationDistance must be a number of 0 or more.",
                               "ERROR: bubbles/test.txt(line 9): Centre needs x and y.",
                               "ERROR: bubbles/test.txt(line 11): unknown key Swirl.",
                           }));
    // A fresh object supplies the expected values, so these checks still hold when a default is
    // changed.
    const BubblesTuning defaults;
    EXPECT_EQ(tuning.lifetime, defaults.lifetime);
    EXPECT_EQ(tuning.wedges, defaults.wedges);
    EXPECT_EQ(tuning.petalResolutions.goodMoodValue, defaults.petalResolutions.goodMoodValue);
    const BubblesTuning::Flock& good = tuning.FlockFor(MoodLevel::GoodMood);
    // The default distance, kept because -5 was refused.
    EXPECT_EQ(good.parameters.separationDistance, 120);
    // The only Centre line was refused for its missing y, and the default centres do not come back
    // in its place.
    EXPECT_TRUE(good.centres.empty()) << "a flock block replaces the default centres";
    ASSERT_EQ(good.repulsors.size(), 1u);
    // The third number of Repulsor=1,2,3 is the force.
    EXPECT_EQ(good.repulsors[0].force, 3);
}
