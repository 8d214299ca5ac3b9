/*
 * Checks how long a plant reading stays current and what the store keeps. The first three tests
 * hand bare timestamps to PlantReadingStateUtil. The last two open the whole game through
 * PlantFixture, where the readings held in GameState decide whether a visit starts a new trace or
 * shows the earlier plant. Times are integers in ten-millionths of a second, and the tests put
 * readings in oldest first.
 */
#include <gtest/gtest.h>

#include "PlantFixture.h"
#include "care/WenloUtil.h"
#include "platform/ui/Image.h"
#include "readings/plantreading/PlantReadingLeafController.h"
#include "readings/plantreading/PlantReadingNodeController.h"
#include "readings/plantreading/PlantReadingStateUtil.h"

using namespace wenlo;
using Reading = PlantReadingState::PlantReading;

namespace {

constexpr int64_t SECOND = 10000000;

Reading At(int64_t timeUtc) {
    Reading r;
    r.timeUtc = timeUtc;
    return r;
}

}  // namespace

TEST(PlantReadingStore, AReadingCountsForThirtyMinutesAndNotAtThirty) {
    const int64_t now = 1000000 * SECOND;
    struct Case {
        int64_t age;
        bool current;
    };
    // The window is open at its far end: an age of 30 minutes less one unit still counts, exactly
    // 30 minutes does not.
    for (Case c : {Case{0, true}, Case{29 * 60 * SECOND, true}, Case{30 * 60 * SECOND - 1, true},
                   Case{30 * 60 * SECOND, false}, Case{3 * 3600 * SECOND, false},
                   // Stamped in the future: the clock was set back since.
                   Case{-SECOND, false}}) {
        PlantReadingState state;
        state.plantReadings.push_back(At(now - c.age));
        EXPECT_EQ(PlantReadingStateUtil::CheckCurrentReading(state, now) != nullptr, c.current) << c.age / SECOND;
    }
}

TEST(PlantReadingStore, TheOldestRecentReadingIsTheCurrentOne) {
    const int64_t now = 1000000 * SECOND;
    PlantReadingState state;
    // The readings of 200 and 40 minutes ago have expired, so the answer must be the one of 20
    // minutes ago and not the newest.
    for (int64_t minutesAgo : {200, 40, 20, 10, 1}) state.plantReadings.push_back(At(now - minutesAgo * 60 * SECOND));
    const Reading* current = PlantReadingStateUtil::CheckCurrentReading(state, now);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->timeUtc, now - 20 * 60 * SECOND);
}

TEST(PlantReadingStore, OnlyTheFiftyNewestReadingsAreKept) {
    PlantReadingState state;
    // Times 0 to 119 go in and 70 to 119 remain, so trimming drops from the front and keeps the
    // order.
    for (int i = 0; i < 120; ++i) PlantReadingStateUtil::StoreReading(state, At(i));
    ASSERT_EQ(state.plantReadings.size(), PlantReadingStateUtil::MAX_READINGS);
    EXPECT_EQ(state.plantReadings.front().timeUtc, 70);
    EXPECT_EQ(state.plantReadings.back().timeUtc, 119);
}

TEST(PlantReadingStore, WithinHalfAnHourTheSamePlantComesBackGrownAndCountsForATenth) {
    test::PlantFixture f;
    f.Open();
    f.Frames(1);
    // A reading finished on the spot stands for one traced by hand.
    f.game->SaveReading();
    // Taken as a copy, so the comparison below doesn't depend on what later visits do to the
    // stored list.
    const Reading stored = GameState::Instance().state.plantReadingState.plantReadings.back();
    ASSERT_EQ(stored.nodes.size(), 30u);

    f.services.clock.AdvanceSeconds(29 * 60);
    f.Open();
    EXPECT_EQ(f.game->state, PlantReadingGame::State::ShowReading);
    EXPECT_FLOAT_EQ(f.game->increaseMoodFactor, 0.1f);
    EXPECT_TRUE(f.game->readingButton->ActiveSelf());
    for (size_t k = 0; k < stored.nodes.size(); ++k) {
        const engine::Vec2 p = f.game->nodes[k]->Owner()->Transform().anchoredPosition;
        EXPECT_EQ(p.x, stored.nodes[k].pos.x);
        EXPECT_EQ(p.y, stored.nodes[k].pos.y);
    }
    EXPECT_EQ(f.game->GetActiveLeaf(), f.game->nodes.back()->leaf);
    EXPECT_EQ(f.game->nodes.back()->leaf->state, PlantReadingLeafController::State::UnfurledActive);
    EXPECT_EQ(f.game->nodes[0]->leaf->state, PlantReadingLeafController::State::Unfurled);

    // This brings the advance to 29 + 1 = 30 minutes, the first age that no longer counts. Showing
    // the plant again at 29 minutes must not have renewed its time.
    f.services.clock.AdvanceSeconds(60);
    f.Open();
    EXPECT_EQ(f.game->state, PlantReadingGame::State::DoReading);
    EXPECT_FLOAT_EQ(f.game->increaseMoodFactor, 1);
}

TEST(PlantReadingStore, AStoredPlantOfAnotherSizeIsDiscardedWithTheOthersAndANewOneGrows) {
    test::PlantFixture f;
    auto& readings = GameState::Instance().state.plantReadingState.plantReadings;
    Reading old = At(WenloUtil::UtcTimeNow() - 60 * SECOND);
    // Recent enough to be current, but 12 nodes can't be laid over the 30 the game defines.
    old.nodes.resize(12);
    readings.push_back(At(1));
    readings.push_back(old);
    f.Open();
    EXPECT_EQ(f.game->state, PlantReadingGame::State::DoReading);
    EXPECT_TRUE(readings.empty());
    EXPECT_EQ(f.game->nodeDefinitions.size(), 30u);
}
