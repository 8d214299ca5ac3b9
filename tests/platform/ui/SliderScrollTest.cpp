/*
 * These tests play touches, mouse wheel turns and direct setter calls against a slider and a
 * scrolling list, each in a small scene of its own. A fixture builds the boxes, the test queues
 * input, and a frame is stepped for each touch so that the widgets handle it before the result is
 * read. World x grows to the right and y upwards, so dragging up raises the content's anchored y.
 */
#include <gtest/gtest.h>

#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "TestScene.h"

using namespace uitest;

namespace {

struct SliderFixture : UiScene {
    Slider* slider;
    SceneObject* fill;
    SceneObject* handle;
    SliderFixture() {
        // The track runs from x = 100 to x = 500.
        SceneObject* o = Box("Slider", {100, 100, 400, 40});
        slider = o->AddComponent<Slider>();
        fill = Box("Fill", {100, 100, 0, 40}, o);
        handle = Box("Handle", {100, 100, 20, 40}, o);
        handle->Transform().pivot = {0.5f, 0.5f};
        handle->Transform().anchoredPosition = {};
        handle->Transform().sizeDelta = {20, 0};
        fill->Transform().sizeDelta = {};
        slider->fillRect = fill;
        slider->handleRect = handle;
    }
};

struct ScrollFixture : UiScene {
    ScrollRect* scroll;
    SceneObject* content;
    ScrollFixture() {
        // A 300 x 400 view on a 300 x 1200 list whose top is at the view's top.
        SceneObject* view = Box("View", {100, 100, 300, 400});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = Box("Content", {100, 100, 300, 1200}, view);
        // Box anchors at the lower left corner, so the anchors and pivot are moved to the top
        // centre. An anchored position of zero then means the two tops meet.
        RectTransform& t = content->Transform();
        t.anchorMin = t.anchorMax = {0.5f, 1};
        t.pivot = {0.5f, 1};
        t.anchoredPosition = {};
        scroll->content = content;
        Frame();
    }
    // How far the content has been moved up: 0 shows the top of the list, and 800, which is 1200
    // minus 400, shows its end.
    float Y() const { return content->Transform().anchoredPosition.y; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace

TEST(Slider, APressOnTheTrackSetsTheValueThere) {
    SliderFixture f;
    std::vector<float> seen;
    auto s = f.slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    f.slider->SetMinValue(0);
    f.slider->SetMaxValue(10);
    // 400 lies 300 along the 400-wide track, so the share is 0.75 and the value 7.5 on the range 0
    // to 10.
    f.Tap({400, 120});
    EXPECT_FLOAT_EQ(f.slider->Value(), 7.5f);
    EXPECT_FLOAT_EQ(f.fill->Transform().anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(f.handle->Transform().WorldCenter().x, 400);
    f.slider->wholeNumbers = true;
    // 130 of 400 gives 3.25, which whole numbers round to 3.
    f.Tap({230, 120});
    EXPECT_FLOAT_EQ(f.slider->Value(), 3);
    // One entry per tap: setting the range around the starting value reports nothing, and neither
    // does lifting the finger.
    EXPECT_EQ(seen, (std::vector<float>{7.5f, 3}));
}

TEST(Slider, DraggingFollowsTheFingerAndClampsAtTheEnds) {
    SliderFixture f;
    f.Down({300, 120});
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.5f);
    // A move of only 2 units already counts, 202 of 400 being 0.505, so no drag threshold may
    // delay the slider.
    f.Move({302, 120});
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.505f);
    f.Move({900, 120});
    EXPECT_FLOAT_EQ(f.slider->Value(), 1);
    f.Up({900, 120});
    f.slider->SetValue(-3);
    EXPECT_FLOAT_EQ(f.slider->Value(), 0);
    f.slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(f.slider->Value(), 0);
}

TEST(ScrollRect, DraggingMovesTheContentOnlyAlongAllowedAxes) {
    ScrollFixture f;
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1);
    f.Down({200, 200});
    f.Move({200, 250});
    f.Move({260, 400});
    // The content has followed the whole way from the press at y 200 to 400, the first step
    // included; the 60 sideways are dropped.
    EXPECT_FLOAT_EQ(f.Y(), 200);
    EXPECT_FLOAT_EQ(f.content->Transform().anchoredPosition.x, 0);
    f.Up({260, 400});
    EXPECT_TRUE(!f.scroll->Dragging());
}

TEST(ScrollRect, ReleasedWithSpeedItGlidesAndSlowsDown) {
    ScrollFixture f;
    f.Down({200, 200});
    for (int i = 1; i <= 5; ++i) f.Move({200, 200 + 20.0f * i});
    f.Up({200, 300});
    float released = f.Y();
    f.Frame();
    float v1 = f.scroll->velocity.y;
    EXPECT_GT(v1, 0);
    f.Frames(30);
    EXPECT_GT(f.Y(), released);
    EXPECT_LT(f.scroll->velocity.y, v1);
    // Ten seconds of frames: the speed has to reach exactly zero, not just become small.
    f.Frames(600);
    EXPECT_EQ(f.scroll->velocity.y, 0);
}

TEST(ScrollRect, PulledPastTheEndItStretchesLessAndSpringsBack) {
    ScrollFixture f;
    // With inertia off, the way back after the release can only come from the elastic spring.
    f.scroll->inertia = false;
    f.Down({200, 400});
    f.Move({200, 300});
    f.Move({200, 200});
    // Pulled down 200 past the top: it follows only part of the way.
    EXPECT_LT(f.Y(), 0);
    EXPECT_GT(f.Y(), -200);
    f.Up({200, 200});
    f.Frames(120);
    EXPECT_NEAR(f.Y(), 0, 0.5f);

    f.scroll->movementType = ScrollRect::MovementType::Clamped;
    f.Down({200, 400});
    f.Move({200, 300});
    EXPECT_NEAR(f.Y(), 0, 0.01f);
    f.Up({200, 300});
}

TEST(ScrollRect, NormalizedPositionsMapTheEnds) {
    ScrollFixture f;
    f.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(f.Y(), 800);
    f.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(f.Y(), 400);
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 0.5f);
    // Lets the changes made above pass before the listener is added, so that it hears only the
    // last one.
    f.Frame();
    std::vector<Vec2> seen;
    auto s = f.scroll->onValueChanged.Subscribe([&](Vec2 v) { seen.push_back(v); });
    f.scroll->SetVerticalNormalizedPosition(1);
    f.Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].y, 1);
}

TEST(ScrollRect, TheWheelScrollsTheList) {
    ScrollFixture f;
    f.scroll->movementType = ScrollRect::MovementType::Clamped;
    f.scroll->inertia = false;
    // The wheel goes to what lies under the pointer, so the mouse is put over the view first.
    f.scene.Input().QueueMouseMove({200, 200});
    f.scene.Input().QueueWheel(-2);
    f.Frame();
    EXPECT_FLOAT_EQ(f.Y(), 2 * f.scroll->scrollSensitivity);
    // Turning back by 10 is more than the 2 scrolled, so the clamped list stops at its top.
    f.scene.Input().QueueWheel(10);
    f.Frame();
    EXPECT_FLOAT_EQ(f.Y(), 0);
}
