/*
 * Pins down the geometry of curved text: building glyphs bends their corners along a circle, and a
 * scene step derives the circumference and the width from radius, scale factor and angle. Plain
 * text serves as the reference for the case without a curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "debug/CurvedText.h"
#include "platform/Scene.h"

using namespace wenlo;
using engine::Vec2;

namespace {

// The pivot at the top left puts the start of the text at the origin, which the corner checks rely
// on. The scene owns the object, so the pointer must not outlive it.
CurvedText* MakeText(engine::Scene& scene) {
    auto* o = scene.Root().CreateChild("Arc");
    o->Transform().pivot = {0, 1};
    o->Transform().sizeDelta = {400, 60};
    auto* t = o->AddComponent<CurvedText>();
    t->text = "moonlight";
    t->wrap = false;
    return t;
}

}  // namespace

TEST(CurvedText, CharactersBendAlongACircleWhoseTopTouchesTheOrigin) {
    engine::Scene scene;
    CurvedText* text = MakeText(scene);
    text->radius = 200;
    text->scaleFactor = 1.5f;
    // Radius times scale factor, 200 * 1.5, so the circle's centre lies at (0, -300).
    float r = 300;
    auto glyphs = text->BuildGlyphs();
    ASSERT_FALSE(glyphs.empty());
    EXPECT_NEAR(glyphs[0].corners[1].x, 0, 1e-3f);
    EXPECT_NEAR(glyphs[0].corners[1].y, 0, 1e-3f);
    // Every corner lies at radius R + y from the centre (0, -R): the glyph tops on the circle.
    for (auto& g : glyphs) {
        float top = Vec2::Distance(g.corners[1], {0, -r});
        EXPECT_NEAR(top, r, 1e-2f);
        // Corner 0 is the lower end of the glyph's left edge, so it lies nearer to the centre than
        // corner 1.
        EXPECT_LT(Vec2::Distance(g.corners[0], {0, -r}), top);
    }
    // Clockwise: the text moves to the right and down.
    EXPECT_GT(glyphs.back().corners[2].x, 0);
    EXPECT_LT(glyphs.back().corners[2].y, 0);
}

TEST(CurvedText, ARadiusOfZeroDrawsStraight) {
    engine::Scene scene;
    CurvedText* curved = MakeText(scene);
    curved->radius = 0;
    auto* o = scene.Root().CreateChild("Plain");
    o->Transform().pivot = {0, 1};
    o->Transform().sizeDelta = {400, 60};
    auto* plain = o->AddComponent<engine::Text>();
    plain->text = "moonlight";
    plain->wrap = false;
    // Both are built before the step, because the step sets the curved text's width to 0 and the
    // two rectangles would then differ.
    auto a = curved->BuildGlyphs(), b = plain->BuildGlyphs();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(a[i].corners[k], b[i].corners[k]);
    scene.Step(0.1f);
    EXPECT_EQ(curved->circumference, 0);
    EXPECT_EQ(curved->Transform().Size().x, 0);
}

TEST(CurvedText, TheWidthFollowsTheArcLengthOfItsAngle) {
    engine::Scene scene;
    CurvedText* text = MakeText(scene);
    text->radius = 100;
    text->scaleFactor = 2;
    text->curveAngle = 90;
    scene.Step(0.1f);
    // The full circle is 2 * PI * 100 * 2 = 400 * PI. The angle of 90 degrees takes a quarter of
    // it, 100 * PI, as the width, and the height is left alone.
    EXPECT_NEAR(text->circumference, 400 * engine::PI, 1e-2f);
    EXPECT_NEAR(text->Transform().Size().x, 100 * engine::PI, 1e-2f);
    EXPECT_FLOAT_EQ(text->Transform().Size().y, 60);
}
