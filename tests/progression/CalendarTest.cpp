/*
 * These tests check which objects the calendar reveals as the dates go by. Each one starts a new
 * game on the fake clock, moves the clock, lets the player return to the room, and then reads the
 * objects' switches and the saved record. The calendar takes at most one step per return, and only
 * on a date later than the last one it handled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BedroomFixture.h"
#include "platform/Log.h"

using namespace wenlo;
using wenlo::test::BedroomFixture;

namespace {

// The objects the calendar draws from after the rest day. The tests count them and do not name
// which comes first, so the order of the draw is left open.
const std::vector<std::string> POOL = {"Moon", "PlantReading", "Cat", "Massager"};

// Runs without the game flow, so nothing introduces the revealed objects and their records keep
// asking for feedback.
class Calendar : public BedroomFixture {};

}  // namespace

TEST_F(Calendar, DayOneBringsTheDayOneObjectDayTwoTheNextThenARestThenOnePoolObjectPerDate) {
    Start();
    // Day 0: only the starting objects.
    for (const char* name : {"Candle", "Books", "PlantBreathe", "Bubbles"}) EXPECT_TRUE(IsOn(name)) << name;
    for (const char* name : {"Tarot", "Journal", "Altar", "Crystals", "Clothes", "Painting"})
        EXPECT_FALSE(IsOn(name)) << name;
    EXPECT_TRUE(OnAmong(POOL).empty());

    NextDay();
    EXPECT_TRUE(IsOn("Tarot"));
    EXPECT_FALSE(IsOn("Journal"));

    NextDay();
    EXPECT_TRUE(IsOn("Journal"));
    EXPECT_TRUE(OnAmong(POOL).empty());

    NextDay();
    EXPECT_TRUE(OnAmong(POOL).empty()) << "the third date is a day of rest";

    // The pool starts on the fourth date: day 4 has one object, day 7 all four.
    for (size_t day = 4; day < 4 + POOL.size(); ++day) {
        NextDay();
        EXPECT_EQ(OnAmong(POOL).size(), day - 3) << "day " << day;
    }
    NextDay();
    EXPECT_EQ(OnAmong(POOL).size(), POOL.size()) << "an exhausted pool brings nothing";

    const CalendarProgressionState& record = Progression().calendarState;
    EXPECT_TRUE(record.day1);
    EXPECT_TRUE(record.day2);
    // The flag is true while the rest is still ahead and is used up on the third date.
    EXPECT_FALSE(record.skipDay);
    ASSERT_EQ(record.wenloObjects.size(), 2 + POOL.size());
    EXPECT_EQ(record.wenloObjects[0].wenloObject, "Tarot");
    EXPECT_EQ(record.wenloObjects[1].wenloObject, "Journal");
    for (const auto& object : record.wenloObjects) EXPECT_TRUE(object.needsFeedback);
}

TEST_F(Calendar, AWeekAwayIsOneCalendarStepAndTheSameDayBringsNoMore) {
    Start();
    // Seven days pass but there is only one return, so only the first step is taken.
    NextDay(7);
    EXPECT_TRUE(IsOn("Tarot"));
    EXPECT_FALSE(IsOn("Journal"));
    Progression().OnReturnToRoom();
    EXPECT_FALSE(IsOn("Journal"));
}

TEST_F(Calendar, AReturnLaterTheSameDayOrAClockSetBackBringsNothing) {
    Start();
    services.clock.AdvanceSeconds(3600 * 14);  // 23:00, still day 0
    Progression().OnReturnToRoom();
    EXPECT_FALSE(IsOn("Tarot"));
    // The date now differs from the last one but lies before it, so a mere difference must not
    // count as a new day.
    services.clock.AdvanceSeconds(-86400.0 * 3);
    Progression().OnReturnToRoom();
    EXPECT_FALSE(IsOn("Tarot"));
}

TEST_F(Calendar, AnEmptyPoolBringsNothingOnTheLaterDays) {
    Start();
    // The definitions are built during the start, so the pool can only be emptied after it.
    definitions->progressionDefinition.calendarProgression.items.clear();
    NextDay();
    NextDay();
    NextDay();
    NextDay();
    NextDay();
    EXPECT_TRUE(IsOn("Tarot"));
    EXPECT_TRUE(IsOn("Journal"));
    EXPECT_TRUE(OnAmong(POOL).empty());
    EXPECT_EQ(Progression().calendarState.wenloObjects.size(), 2u);
}

TEST_F(Calendar, EachRevealIsReportedAsAnUnlockWithTheObjectsName) {
    Start();
    NextDay();
    auto unlocks = std::count_if(services.analytics.events.begin(), services.analytics.events.end(),
                                 [](const auto& e) { return e.name == "ObjectUnlock"; });
    EXPECT_EQ(unlocks, 1);
    // The unlock has to be the latest event, and it carries the object's name in the room, not its
    // lower-case definition ID.
    const auto& e = services.analytics.events.back();
    EXPECT_EQ(e.name, "ObjectUnlock");
    EXPECT_EQ(std::get<std::string>(e.parameters.at("objectId")), "Tarot");
}

TEST_F(Calendar, TheDebugDayForcesADateChangeToday) {
    Start();
    // The clock stands still here, so both steps are taken on one date.
    manager->DEBUG_ADD_DAY();
    EXPECT_TRUE(IsOn("Tarot"));
    manager->DEBUG_ADD_DAY();
    EXPECT_TRUE(IsOn("Journal"));
}

TEST_F(Calendar, ComingBackToTheRoomOnANewDateRunsTheCalendar) {
    GameStateManager::isRoomFree = [] { return true; };
    Start();
    services.clock.AdvanceSeconds(86400);
    scene->SetApplicationPaused(true);
    // Resuming has to trigger the return by itself; the test does not call it.
    scene->SetApplicationPaused(false);
    EXPECT_TRUE(IsOn("Tarot"));
}

TEST_F(Calendar, ComingBackWhileTheRoomIsBusyWaitsForTheNextReturn) {
    GameStateManager::isRoomFree = [] { return false; };
    Start();
    services.clock.AdvanceSeconds(86400);
    scene->SetApplicationPaused(true);
    scene->SetApplicationPaused(false);
    EXPECT_FALSE(IsOn("Tarot"));
    // The refused return must not use up the new date, or this later one would bring nothing.
    Progression().OnReturnToRoom();
    EXPECT_TRUE(IsOn("Tarot"));
}
