#include <gtest/gtest.h>

#include "platform/FingerSlots.h"

using namespace wenlo::engine;

TEST(FingerSlots, FingersTakeTheSmallestFreeNumberAndKeepItUntilTheyLift) {
    FingerSlots slots;
    EXPECT_EQ(slots.Slot(900, true), 0);
    EXPECT_EQ(slots.Slot(-5, true), 1);
    EXPECT_EQ(slots.Slot(900, true), 0);
    slots.Release(900);
    // A finger the backend never saw going down has no number.
    EXPECT_EQ(slots.Slot(900, false), -1);
    EXPECT_EQ(slots.Slot(77, true), 0);
    EXPECT_EQ(slots.Slot(12, true), 2);
    EXPECT_EQ(slots.Slot(-5, false), 1);
}
