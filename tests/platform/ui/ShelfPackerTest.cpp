#include <gtest/gtest.h>

#include "platform/ui/ShelfPacker.h"

using namespace wenlo::engine;

TEST(ShelfPacker, PlacesRowsApartAndSaysWhenThePageIsFull) {
    ShelfPacker page(32);
    int x = 0, y = 0;
    ASSERT_TRUE(page.Place(10, 8, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    ASSERT_TRUE(page.Place(10, 12, x, y));
    EXPECT_EQ(x, 12);
    // No room left on the row: the next shelf starts below the tallest of this one.
    ASSERT_TRUE(page.Place(10, 5, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 14);
    ASSERT_TRUE(page.Place(29, 10, x, y));
    EXPECT_EQ(y, 20);
    EXPECT_FALSE(page.Place(5, 5, x, y));
    EXPECT_FALSE(ShelfPacker(32).Place(31, 4, x, y));
}
