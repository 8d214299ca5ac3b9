/*
 * Checks how queued input events become per-frame state, and how anchors, pivot, scale and
 * rotation place a rectangle. An input test queues events, then calls BeginFrame, and the queries
 * answer for that frame until the next call. The rectangle test needs no frames: it builds a small
 * tree and reads bounds and hit tests directly from the transforms.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

using namespace wenlo::engine;

TEST(Input, ATapBetweenTwoFramesIsSeenAsBeganThenEnded) {
    Input in;
    in.QueueTouchDown(1, {10, 20});
    // Both events are waiting before the first frame. Ended is held back to the second, so a
    // reader that polls once a frame still sees both phases.
    in.QueueTouchUp(1, {12, 20});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.Touches()[0].position, Vec2(12, 20));
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, AHeldMouseButtonIsATouchAndAHoveringMouseIsNot) {
    Input in;
    in.QueueMouseMove({5, 5});
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
    in.QueueMouseButton(true, {5, 5});
    in.BeginFrame();
    EXPECT_TRUE(in.MouseDown());
    ASSERT_NE(in.FindTouch(Input::MOUSE_FINGER), nullptr);
    in.QueueMouseMove({9, 5});
    in.BeginFrame();
    EXPECT_EQ(in.FindTouch(Input::MOUSE_FINGER)->phase, TouchPhase::Moved);
    EXPECT_EQ(in.FindTouch(Input::MOUSE_FINGER)->deltaPosition, Vec2(4, 0));
    in.BeginFrame();
    EXPECT_EQ(in.FindTouch(Input::MOUSE_FINGER)->phase, TouchPhase::Stationary);
    in.QueueMouseButton(false, {9, 5});
    in.BeginFrame();
    EXPECT_EQ(in.FindTouch(Input::MOUSE_FINGER)->phase, TouchPhase::Ended);
    EXPECT_TRUE(in.MouseUp());
    EXPECT_FALSE(in.MouseHeld());
}

TEST(Input, TheBackKeyCountsOnlyInTheFrameItWasPressed) {
    Input in;
    in.QueueKeyDown(Key::Escape);
    in.BeginFrame();
    EXPECT_TRUE(in.BackKeyPressed());
    in.BeginFrame();
    EXPECT_FALSE(in.BackKeyPressed());
    EXPECT_TRUE(in.GetKey(Key::Escape)) << "still held";
}

TEST(RectTransform, PlacesChildrenByAnchorPivotScaleAndRotation) {
    SceneObject root("Root");
    auto& rt = root.Transform();
    rt.anchoredPosition = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {750, 1334};
    SceneObject* child = root.CreateChild("C");
    auto& c = child->Transform();
    c.anchorMin = c.anchorMax = {1, 1};
    c.pivot = {1, 1};
    c.sizeDelta = {100, 50};
    c.anchoredPosition = {-10, -10};
    // The anchor is the parent's top right corner (750, 1334), so the pivot lands on (740, 1324).
    // The pivot is the child's own top right, which puts its lower left at (640, 1274).
    EXPECT_EQ(c.WorldBounds(), (Rect{640, 1274, 100, 50}));

    SceneObject* full = root.CreateChild("Full");
    full->Transform().Stretch(10, 20, 30, 40);
    // The insets are left, bottom, right and top: 750 - 10 - 30 = 710 wide and 1334 - 20 - 40 =
    // 1274 high.
    EXPECT_EQ(full->Transform().WorldBounds(), (Rect{10, 20, 710, 1274}));

    SceneObject* flipped = root.CreateChild("Flip");
    auto& f = flipped->Transform();
    f.anchorMin = f.anchorMax = {0, 0};
    f.anchoredPosition = {100, 100};
    f.sizeDelta = {20, 10};
    f.localScale = {-1, 1};
    f.rotation = 90;
    // Scale applies before rotation: (10, 0) flips to (-10, 0), turns to (0, -10), and the
    // position makes it (100, 90).
    Vec2 p = f.LocalToWorld().Apply({10, 0});
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 90, 1e-4);
    // After the quarter turn the 20-unit side is vertical, so 8 units up is inside and 8 units
    // sideways is outside.
    EXPECT_TRUE(f.ContainsWorldPoint({100, 108}));
    EXPECT_FALSE(f.ContainsWorldPoint({108, 100}));
}
