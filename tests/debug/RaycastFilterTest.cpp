/*
 * Tests two filters that decide whether a tap on an image counts, one by the picture's alpha and
 * one by a 2D collider's shape. Two boxes of the same size lie on top of each other, so a refused
 * tap shows up as a hit on the back one. Some checks ask the filter directly, for points outside
 * the box or cases where only its answer matters.
 */
#include <gtest/gtest.h>

#include "debug/AlphaRaycastFilter.h"
#include "debug/Collider2DRaycastFilter.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Texture2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

using namespace wenlo;
using engine::Vec2;

namespace {

// Initialised in the order declared, so the front box is created after the back one and is the one
// hit first when no filter refuses.
struct FilterScene {
    engine::Scene scene;
    engine::EventSystem* events = scene.Root().CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
    engine::SceneObject* back = Box("Back");
    engine::SceneObject* front = Box("Front");

    // A 200 x 200 box at (100, 100).
    engine::SceneObject* Box(const char* name) {
        engine::SceneObject* o = scene.Root().CreateChild(name);
        auto& t = o->Transform();
        // Anchored to a corner with a centred pivot, the box has its middle at (200, 200) and
        // spans 100 to 300 on both axes.
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0.5f, 0.5f};
        t.anchoredPosition = {200, 200};
        t.sizeDelta = {200, 200};
        o->AddComponent<engine::Image>();
        return o;
    }
};

}  // namespace

TEST(AlphaRaycastFilter, TransparentPixelsLetTheTapThroughToWhatLiesBehind) {
    FilterScene s;
    // Left half transparent, right half opaque.
    engine::Texture2D picture(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, engine::Color(1, 1, 1, x < 2 ? 0.0f : 1.0f));
    auto* image = s.front->GetComponent<engine::Image>();
    image->sprite.texture = &picture;
    s.front->AddComponent<AlphaRaycastFilter>();
    engine::LogCapture log;
    // x = 150 lies a quarter of the way across, in pixel column 1 of 4, which is transparent. x =
    // 250 lies at three quarters, in column 3, which is opaque.
    EXPECT_EQ(s.events->RaycastTop({150, 200}), s.back);
    EXPECT_TRUE(log.Contains("RaycastLocationNotValid"));
    EXPECT_EQ(s.events->RaycastTop({250, 200}), s.front);
    EXPECT_TRUE(log.Contains("RaycastLocationValid"));
    // The very edge reads the edge pixel instead of one past the picture.
    auto* filter = s.front->GetComponent<AlphaRaycastFilter>();
    // At 300 the fraction is 1, which would give column 4 of 0 to 3, so it is held to 3. The point
    // at 5000 is held to the same column.
    EXPECT_TRUE(filter->IsRaycastLocationValid({300, 300}));
    EXPECT_FALSE(filter->IsRaycastLocationValid({100, 100}));
    EXPECT_TRUE(filter->IsRaycastLocationValid({5000, 300}));
}

TEST(AlphaRaycastFilter, WithoutAReadablePictureTheTapIsRefused) {
    FilterScene s;
    auto* filter = s.front->AddComponent<AlphaRaycastFilter>();
    EXPECT_FALSE(filter->IsRaycastLocationValid({200, 200}));
    // Capturing starts after the first refusal, which had no texture at all, so the warning found
    // below comes from the named sprite.
    engine::LogCapture log;
    s.front->GetComponent<engine::Image>()->sprite = engine::Sprite::Named("room/cat");
    EXPECT_FALSE(filter->IsRaycastLocationValid({200, 200}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot read"));
}

TEST(Collider2DRaycastFilter, OnlyTheColliderShapeTakesTaps) {
    FilterScene s;
    auto* collider = s.front->AddComponent<engine::CircleCollider2D>();
    collider->radius = 50;
    s.front->AddComponent<Collider2DRaycastFilter>();
    EXPECT_EQ(s.events->RaycastTop({200, 200}), s.front);
    // Inside the box but about 127 from its centre, well outside the circle's radius of 50, so the
    // tap falls through.
    EXPECT_EQ(s.events->RaycastTop({110, 110}), s.back);
    // Scaled to 0 the object covers no area, so even its centre, accepted before, is refused.
    s.front->Transform().localScale = {0, 0};
    EXPECT_FALSE(s.front->GetComponent<Collider2DRaycastFilter>()->IsRaycastLocationValid({200, 200}));
}

TEST(Collider2DRaycastFilter, WithoutAColliderTheTapIsRefusedWithAWarning) {
    FilterScene s;
    s.front->AddComponent<Collider2DRaycastFilter>();
    engine::LogCapture log;
    // A filter without a collider refuses instead of accepting the whole box, so the box behind
    // gets the tap.
    EXPECT_EQ(s.events->RaycastTop({200, 200}), s.back);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no 2D collider"));
}
