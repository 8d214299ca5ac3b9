#include <gtest/gtest.h>

#include "games/handson/massager/MassagerKeyboard.h"

using wenlo::MassagerKeyboard;
using wenlo::engine::Rect;
using wenlo::engine::Vec2;

// The keyboard's finger moves at one steady speed whichever arrows are held, and never leaves
// the shape's reach.
TEST(MassagerKeyboard, TheFingerMovesAtOneSpeedAndStaysWithinReach) {
    const Rect reach{100, 100, 400, 300};
    const float step = MassagerKeyboard::BRUSH_SPEED * 0.5f;
    const float diagonal = step / 1.41421356f;
    struct Case {
        Vec2 from, held, expected;
    } cases[] = {
        {{300, 250}, {0, 0}, {300, 250}},
        {{300, 250}, {1, 0}, {300 + step, 250}},
        {{300, 350}, {0, -1}, {300, 350 - step}},
        {{300, 250}, {-1, 1}, {300 - diagonal, 250 + diagonal}},
        {{480, 250}, {1, 0}, {500, 250}},
        {{120, 120}, {-1, -1}, {100, 100}},
        // A finger left outside (a shape that shrank) comes back to the edge.
        {{900, 50}, {0, 0}, {500, 100}},
    };
    for (const Case& c : cases) {
        const Vec2 p = MassagerKeyboard::NextPosition(c.from, c.held, 0.5f, reach);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.from.x << "," << c.from.y << " held " << c.held.x << "," << c.held.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.from.x << "," << c.from.y << " held " << c.held.x << "," << c.held.y;
    }
}
