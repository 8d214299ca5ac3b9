/*
 * Builds a small scene with a scroll view and its zoom component, feeds it touches and wheel
 * turns, and checks the resulting scale, position and drag switches. Input is queued first and
 * takes effect when the next frame steps the scene, so a gesture is a chain of queue calls with
 * frames in between. The expected values follow from a view of 750 by 1334, the size of the
 * content and frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "debug/ScrollRectPinchAndZoom.h"
#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

using namespace wenlo;
using engine::Vec2;

namespace {

constexpr float FRAME = 1.0f / 60;

struct Room {
    engine::Scene scene;
    engine::ScrollRect* scroll;
    engine::SceneObject* content;
    ScrollRectPinchAndZoom* zoom;

    // The scene owns the objects built here, so the raw pointers stay valid as long as the Room
    // does. The links between scroll, content and zoom are set before the first frame, because the
    // zoom limits depend on the content's size and the tests read them straight after
    // construction.
    explicit Room(Vec2 contentSize) {
        scene.Root().CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
        engine::SceneObject* view = scene.Root().CreateChild("RoomView");
        view->Transform().Stretch();
        view->AddComponent<engine::Image>();
        view->AddComponent<engine::RectMask2D>();
        scroll = view->AddComponent<engine::ScrollRect>();
        content = view->CreateChild("Room");
        content->Transform().sizeDelta = contentSize;
        content->AddComponent<engine::Image>();
        scroll->content = content;
        zoom = view->AddComponent<ScrollRectPinchAndZoom>();
        zoom->scrollRect = scroll;
        Frame();
    }
    void Frame() { scene.Step(FRAME); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    float Scale() const { return content->Transform().localScale.x; }
    Vec2 Position() const { return content->Transform().anchoredPosition; }
    // Two fingers about the centre move apart by `distance` in one frame.
    void Pinch(float distance) {
        // Both fingers land 300 apart. A negative distance narrows them: -250 leaves them 50
        // apart, and anything below -300 would make them cross.
        engine::Input& in = scene.Input();
        Vec2 c{375, 667};
        in.QueueTouchDown(1, c - Vec2{150, 0});
        in.QueueTouchDown(2, c + Vec2{150, 0});
        Frame();
        in.QueueTouchMove(1, c - Vec2{150 + distance / 2, 0});
        in.QueueTouchMove(2, c + Vec2{150 + distance / 2, 0});
        Frame();
        in.QueueTouchUp(1, c - Vec2{150 + distance / 2, 0});
        in.QueueTouchUp(2, c + Vec2{150 + distance / 2, 0});
        Frame();
        // This second frame carries no touch input and separates one pinch from the next.
        Frame();
    }
};

}  // namespace

TEST(ScrollRectPinchAndZoom, APinchZoomsByItsWideningButNeverBeyondTheMaximum) {
    Room room({1500, 1334});
    EXPECT_FLOAT_EQ(room.zoom->minimumScale, 1);
    EXPECT_FLOAT_EQ(room.zoom->maximumScale, 1.2f);
    // The scale changes by a thousandth per unit of widening, so 100 gives 1 + 0.1. The next pinch
    // would reach 1.1 + 0.3 = 1.4 and stops at 1.2; the last would fall to 0.95 and stops at 1.
    room.Pinch(100);
    EXPECT_NEAR(room.Scale(), 1.1f, 1e-5f);
    room.Pinch(300);
    EXPECT_FLOAT_EQ(room.Scale(), 1.2f);
    room.Pinch(-250);
    EXPECT_FLOAT_EQ(room.Scale(), 1);
}

TEST(ScrollRectPinchAndZoom, TheWheelZoomsAndSwitchesDraggingOffForThatFrame) {
    Room room({1500, 1334});
    room.scene.Input().QueueWheel(1);
    room.Frame();
    EXPECT_FLOAT_EQ(room.Scale(), 1.1f);
    EXPECT_FALSE(room.scroll->horizontal);
    // A frame without wheel input is enough to switch dragging back on.
    room.Frame();
    EXPECT_TRUE(room.scroll->horizontal && room.scroll->vertical);
}

TEST(ScrollRectPinchAndZoom, ARoomSmallerThanTheViewKeepsTheLowerBound) {
    Room room({500, 500});
    // The lower bound (1334 / 500) lies above 1.2; it wins, so the room covers the view.
    EXPECT_FLOAT_EQ(room.zoom->minimumScale, 1334.0f / 500);
    EXPECT_FLOAT_EQ(room.Scale(), 1334.0f / 500);
    // Neither widening nor narrowing can move the scale away from 2.668.
    room.Pinch(200);
    EXPECT_FLOAT_EQ(room.Scale(), 1334.0f / 500);
    room.Pinch(-200);
    EXPECT_FLOAT_EQ(room.Scale(), 1334.0f / 500);
}

TEST(ScrollRectPinchAndZoom, AutoScrollGlidesToThePointWithinItsTime) {
    Room room({1500, 1334});
    // A target 4 units away is too near to start a glide; 300 units is far enough.
    room.zoom->AutoScrollTo({4, 0});
    EXPECT_FALSE(room.zoom->autoScroll);
    room.zoom->AutoScrollTo({300, 0});
    ASSERT_TRUE(room.zoom->autoScroll);
    // After 90 frames, 1.5 seconds, the glide is past halfway but still short of its target, and
    // dragging is off meanwhile. After 185 frames, a little over 3 seconds, it must have landed
    // exactly.
    room.Frames(90);
    EXPECT_GT(room.Position().x, 150);
    EXPECT_LT(room.Position().x, 300);
    EXPECT_FALSE(room.scroll->horizontal);
    room.Frames(95);
    EXPECT_FALSE(room.zoom->autoScroll);
    EXPECT_FLOAT_EQ(room.Position().x, 300);
    // Beyond the room's edge it stops at the edge: (1500 - 750) / 2.
    room.zoom->AutoScrollTo({-2000, 0});
    room.Frames(200);
    EXPECT_FLOAT_EQ(room.Position().x, -375);
}

TEST(ScrollRectPinchAndZoom, AnEarlyDragIsRefusedAndALaterOneEndsTheGlide) {
    Room room({1500, 1334});
    room.zoom->AutoScrollTo({300, 0});
    // The first drag comes about a sixth of a second into the glide and is refused. By the second
    // touch 72 frames, 1.2 seconds, have passed: the glide is still running, but now the drag
    // takes over.
    room.Frames(10);
    engine::Input& in = room.scene.Input();
    in.QueueTouchDown(0, {375, 600});
    room.Frame();
    in.QueueTouchMove(0, {475, 600});
    room.Frame();
    EXPECT_TRUE(room.zoom->autoScroll);
    EXPECT_FALSE(room.scroll->Dragging());
    in.QueueTouchUp(0, {475, 600});
    room.Frames(60);

    in.QueueTouchDown(0, {375, 600});
    room.Frame();
    in.QueueTouchMove(0, {300, 600});
    room.Frame();
    EXPECT_FALSE(room.zoom->autoScroll);
    EXPECT_TRUE(room.scroll->Dragging());
    in.QueueTouchUp(0, {300, 600});
    room.Frame();
}
