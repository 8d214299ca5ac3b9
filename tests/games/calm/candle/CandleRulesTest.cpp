/*
 * Checks the candle's rules as plain calculations, with no scene: how burning time turns into care
 * and glow rounds, how the duration option becomes seconds, which entry is the latest and how far
 * the flame turns in a frame. Most tests run a table of cases through one function. Those that
 * touch the GameState singleton reset it themselves, as no fixture does it for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "games/calm/candle/CandleBurn.h"
#include "games/calm/candle/CandleUtil.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

TEST(CandleBurn, CareComesEveryTenSecondsAndEveryCrossedLoopCountsEvenInALongFrame) {
    struct Case {
        // `duration` is the length of one glow, `frameTime` the length of each step and `burnTime`
        // the whole time simulated, all in seconds.
        float duration, frameTime, burnTime;
        int applications, cycles;
    };
    const std::vector<Case> cases = {
        {60, 1 / 60.f, 35, 3, 0},
        // Six in the first minute, one as the glow starts again.
        {60, 1 / 60.f, 65, 7, 1},
        {60, 0.5f, 125, 14, 2},
        // Frames of 25 s cross two or three loops each; none of them is lost.
        {60, 25, 100, 10, 1},
        // Ten in the first 100 s and none after, however long it burns.
        {120, 1 / 60.f, 105, 10, 0},
        {120, 0.5f, 250, 10, 2},
        {120, 40, 400, 10, 3},
        {300, 1 / 60.f, 250, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + " s glow, frames of " + std::to_string(c.frameTime) + " s, " +
                     std::to_string(c.burnTime) + " s burnt");
        CandleBurn burn;
        int applications = 0, cycles = 0;
        // Rounded rather than cut off, because 1 / 60.f is not exact: 35 s must give 2100 frames
        // even if the division lands just below.
        const int frames = static_cast<int>(std::lround(c.burnTime / c.frameTime));
        for (int i = 0; i < frames; ++i) {
            const CandleBurn::Step step = burn.Advance(c.frameTime, c.duration);
            // Advance returns a count, not a flag, as one frame can cross several loops: the 25 s
            // case has only 4 frames but expects 10 applications.
            applications += step.applications;
            // `cycled` can report one new round per frame at most, so the cases keep their frames
            // shorter than the glow.
            cycles += step.cycled ? 1 : 0;
        }
        EXPECT_EQ(applications, c.applications);
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_LE(burn.loopCount, burn.maxLoops);
    }
}

TEST(CandleBurn, AZeroOrBrokenFrameTimeChangesNothing) {
    // NaN needs its own case because every ordered comparison with it is false, so a check for dt
    // <= 0 alone would let it through.
    for (float dt : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        CandleBurn burn;
        // In the middle of a burn: the loop at 10 s is counted and the next is due at 20 s.
        burn.timer = 15;
        burn.loopCount = 1;
        const CandleBurn::Step step = burn.Advance(dt, 60);
        EXPECT_EQ(step.applications, 0);
        EXPECT_FALSE(step.cycled);
        EXPECT_EQ(burn.timer, 15);
    }
}

TEST(CandleUtil, TheDurationOptionGivesTheGlowsSeconds) {
    struct Case {
        const char* option;
        float seconds;
    };
    const std::vector<Case> cases = {
        {nullptr, 60}, {"1 Minute", 60}, {"2 Minutes", 120}, {"5 Minutes", 300}, {"10 Minutes", 60}, {"", 60},
    };
    for (const Case& c : cases) {
        // Without this, an option chosen in one case would still be stored in the next.
        GameState::ResetInstance();
        if (c.option) GameState::Instance().optionsState.OnSelect(OptionsItemType::CandleDuration, c.option);
        EXPECT_EQ(CandleUtil::GetCurrentDuration(), c.seconds) << (c.option ? c.option : "no option");
    }
    GameState::ResetInstance();
}

TEST(CandleUtil, TheLatestEntryIsTheLastWritten) {
    GameState::ResetInstance();
    EXPECT_EQ(CandleUtil::GetLatestCandleEntry(), nullptr);
    auto& entries = GameState::Instance().state.candleState.candleEntries;
    entries.push_back({CandleEntryType::Intention, "first", 1});
    // An entry of type None counts as the latest like any other.
    entries.push_back({CandleEntryType::None, "", 2});
    ASSERT_NE(CandleUtil::GetLatestCandleEntry(), nullptr);
    EXPECT_EQ(CandleUtil::GetLatestCandleEntry()->timeUtc, 2);
    GameState::ResetInstance();
}

TEST(CandleUtil, TheFlameTurnsTowardsUprightWithoutOvershooting) {
    constexpr float FRAME = 1 / 60.f;
    struct Case {
        const char* what;
        // `x` and `y` are the acceleration in g, `angle` the flame's present angle and `turn` the
        // expected change to it, in degrees.
        float x, y, angle, dt, turn;
    };
    // The wanted angle is 90 degrees per g of x, so 0.5 gives 45 and -1 gives -90. A frame covers
    // dt / 0.3 of the way, at most all of it: 1/60 s turns 2.5 degrees, while 1 s would give 150
    // and is held to 45.
    const std::vector<Case> cases = {
        {"lying flat", 0.02f, -0.05f, 20, FRAME, 0},
        {"upside down", 0.5f, 0.5f, 20, FRAME, 0},
        {"upright and still", 0, -1, 0, FRAME, 0},
        // Tilted by 0.5 g: the flame wants 45 degrees, with a 0.3 s time constant.
        {"tilted", 0.5f, -0.87f, 0, FRAME, 45 * FRAME / 0.3f},
        {"tilted, one long frame", 0.5f, -0.87f, 0, 1, 45},
        {"tilted, a frame of exactly the time constant", 0.5f, -0.87f, 0, 0.3f, 45},
        {"resting inside the dead band", 0.5f, -0.87f, 43.5f, FRAME, 0},
        {"a tiny tilt counts as upright", 0.02f, -1, 10, 0.3f, -10},
        {"angles past a half turn come the short way", 0, -1, 350, 0.3f, 10},
        {"on its side", -1, 0, 0, 0.3f, -90},
        {"a zero frame", 0.5f, -0.87f, 0, 0, 0},
        {"a broken reading", std::numeric_limits<float>::quiet_NaN(), -1, 0, FRAME, 0},
    };
    // A NaN result fails EXPECT_NEAR too, so the broken reading must give a real zero.
    for (const Case& c : cases) EXPECT_NEAR(CandleUtil::FlameTurn(c.x, c.y, c.angle, c.dt), c.turn, 1e-3f) << c.what;
}

}  // namespace
