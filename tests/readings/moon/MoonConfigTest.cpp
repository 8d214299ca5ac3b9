/*
 * Tests three parts of the moon reading that need no scene: the phase text parser, the cloud count
 * and the glow timer. The parser and timer tests change a small object and read its public fields,
 * while the cloud count is a plain function of two times. The cases sit on the edges, such as one
 * second before a half hour.
 */
#include <gtest/gtest.h>

#include "config/MoonGameDefinition.h"
#include "platform/DateTime.h"
#include "platform/fakes/FakeServices.h"
#include "readings/moon/LoopTimer.h"
#include "readings/moon/MoonGame.h"

using namespace wenlo;

TEST(MoonPhaseConfig, KeysFillTheirListsTheLastTitleWinsAndOtherLinesAreSkipped) {
    MoonPhaseDefinition phase;
    // Mixes all three line endings and pads the second title with spaces, which are trimmed from
    // values. The last three lines must add nothing: one has no equals sign, one an unknown key,
    // and one a key that differs by its indent and lower case.
    phase.config = ConfigText{"moonphases/test.txt",
                              "PhaseTitle=First\r\nPhaseTitle= Full Moon \rThemes=Let go.\nThemes=Shine.\n"
                              "VeryGoodMoodText=a\nGoodMoodText=b\nNeutralMoodText=c\nBadMoodText=d\n"
                              "VeryBadMoodText=e\nno equals sign\nUnknown=x\n themes=indented key\n"};
    MoonGameDefinition::ParseConfig(phase);
    EXPECT_EQ(phase.phaseTitle, "Full Moon");
    EXPECT_EQ(phase.themes, (std::vector<std::string>{"Let go.", "Shine."}));
    EXPECT_EQ(phase.phaseMoodText.veryGoodMoodText, std::vector<std::string>{"a"});
    EXPECT_EQ(phase.phaseMoodText.goodMoodText, std::vector<std::string>{"b"});
    EXPECT_EQ(phase.phaseMoodText.neutralMoodText, std::vector<std::string>{"c"});
    EXPECT_EQ(phase.phaseMoodText.badMoodText, std::vector<std::string>{"d"});
    EXPECT_EQ(phase.phaseMoodText.veryBadMoodText, std::vector<std::string>{"e"});

    // Without a config, parsing leaves the definition as it was.
    MoonPhaseDefinition empty;
    MoonGameDefinition::ParseConfig(empty);
    EXPECT_TRUE(empty.themes.empty());
}

TEST(MoonClouds, OneCloudPerHalfHourSinceTheLastRevealUpToEight) {
    // Both times are in 100-nanosecond ticks counted from the file time epoch, so the calendar
    // ticks before that epoch are taken off.
    const int64_t now = engine::DateTime(2026, 3, 1, 22, 0, 0).Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS;
    const int64_t second = engine::DateTime::TICKS_PER_SECOND;
    struct Case {
        int64_t lastReveal;
        int clouds;
    };
    for (Case c :
         {Case{now, 0}, Case{now - 29 * 60 * second, 0}, Case{now - 1799 * second, 0}, Case{now - 1800 * second, 1},
          Case{now - 3599 * second, 1}, Case{now - 3600 * second, 2}, Case{now - 7 * 1800 * second, 7},
          Case{now - 4 * 3600 * second, 8}, Case{now - 400LL * 24 * 3600 * second, 8},
          // A fresh state counts as very long ago: centuries, well past 32-bit seconds.
          Case{0, 8},
          // A reveal in the future, from a clock set back, gives a clear sky.
          Case{now + 3600 * second, 0}}) {
        EXPECT_EQ(MoonGame::CalculateCloudCount(c.lastReveal, now), c.clouds) << (now - c.lastReveal) / second;
    }
}

TEST(MoonGlowTimer, LoopsWithFreshLengthsWithinItsRange) {
    engine::FakeServices services;
    LoopTimer timer;
    EXPECT_EQ(timer.GetT(), 0);
    timer.Step(3.5f, 5, 0.1f);
    EXPECT_GE(timer.duration, 3.5f);
    EXPECT_LE(timer.duration, 5);
    EXPECT_NEAR(timer.GetT(), 0.1f / timer.duration, 1e-6f);
    // 2000 steps of 0.05 make 100 seconds, at least 20 loops, so the range is checked across many
    // newly drawn lengths.
    for (int i = 0; i < 2000; ++i) {
        timer.Step(3.5f, 5, 0.05f);
        EXPECT_GE(timer.GetT(), 0);
        EXPECT_LE(timer.GetT(), 1);
        EXPECT_GE(timer.duration, 3.5f);
        EXPECT_LE(timer.duration, 5);
    }
    // A long frame wraps by whole loops.
    LoopTimer slow(4, 3);
    // Equal limits pin the length at 4. Starting from 3, the value reaches 12.5, and three whole
    // loops come off to leave 0.5.
    slow.Step(4, 4, 9.5f);
    EXPECT_NEAR(slow.value, 0.5f, 1e-5f);
}
