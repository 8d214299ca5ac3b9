/*
 * Checks the picture that SdlRenderer produces, by building small scenes, drawing them off-screen
 * and probing single pixels. RenderFixture carries the cycle: AddImage places a coloured
 * rectangle, Frame steps the scene, draws it and reads the screenshot back, and At looks up a
 * canvas point for ExpectColor. A test must call Frame again after a change before At can show it.
 * CanvasViewport is tested apart from the renderer, with plain numbers.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Texture2D.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/CanvasViewport.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

using namespace wenlo::engine;
namespace fs = std::filesystem;

namespace {

// A scene drawn off-screen at the reference size, so one output pixel is one canvas unit,
// read back through a saved screenshot.
struct RenderFixture : ::testing::Test {
    Scene scene;
    // The asset folder does not exist, so no art comes from disk and the tests paint the textures
    // they need.
    std::unique_ptr<sdl::SdlRenderer> renderer = sdl::SdlRenderer::CreateOffscreen(750, 1334, "/nonexistent");
    wenlo::test::TempFolder temp{"wenlo-render"};
    std::string shotPath = temp.path + "/frame.png";
    // Owned by the fixture: each Frame replaces it, and TearDown frees the last one.
    SDL_Surface* shot = nullptr;

    void SetUp() override { ASSERT_NE(renderer, nullptr); }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
    }

    // The center is counted from the canvas's lower-left corner, while anchoredPosition counts
    // from the middle: (200, 200) becomes (-175, -467). This holds as long as the parent itself
    // sits unmoved at the middle.
    Image* AddImage(SceneObject* parent, Vec2 center, Vec2 size, Color color) {
        SceneObject* o = parent->CreateChild("Image");
        o->Transform().anchoredPosition = center - Vec2{375, 667};
        o->Transform().SetSize(size);
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }

    void Frame() {
        scene.Step(1.0f / 60);
        renderer->Draw(scene);
        ASSERT_TRUE(renderer->SaveScreenshot(shotPath));
        if (shot) SDL_FreeSurface(shot);
        SDL_Surface* loaded = IMG_Load(shotPath.c_str());
        ASSERT_NE(loaded, nullptr);
        // The loaded picture may have another layout, and At relies on four bytes in the order
        // red, green, blue, alpha.
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }

    // At a canvas point (y up).
    Color32 At(float x, float y) const {
        // Surface rows count from the top, so y is turned over: 1334 is row 0 and 1 is row 1333. A
        // y of 0 would be row 1334, one past the last, so points must have y above 0 and x below
        // 750.
        int px = static_cast<int>(x), py = static_cast<int>(1334 - y);
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Alpha is not compared, so the fourth number of the wanted colour has no effect.
void ExpectColor(Color32 got, Color32 want, int tolerance = 3) {
    SCOPED_TRACE(testing::Message() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b));
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

}  // namespace

TEST(CanvasViewport, FitsTheCanvasAndConvertsBothWays) {
    // A wide window: bars left and right, the canvas as tall as the window.
    auto v = CanvasViewport::Fit(1600, 667);
    // The smaller ratio wins: 1600 / 750 is above 2 but 667 / 1334 is 0.5. The canvas is then 375
    // wide, which leaves 612.5 on either side.
    EXPECT_FLOAT_EQ(v.scale, 0.5f);
    EXPECT_FLOAT_EQ(v.left, (1600 - 375) / 2.0f);
    EXPECT_FLOAT_EQ(v.top, 0);
    Vec2 out = v.ToOutput({0, 0});
    // The canvas origin is its lower-left corner and output y runs downwards, so it lands on the
    // bottom edge, 1334 * 0.5 = 667.
    EXPECT_FLOAT_EQ(out.y, 667);
    for (Vec2 p : {Vec2{0, 0}, Vec2{750, 1334}, Vec2{123.5f, 900}}) {
        Vec2 back = v.ToCanvas(v.ToOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // A tall window: bars above and below.
    auto tall = CanvasViewport::Fit(375, 2000);
    // Here the width decides: 375 / 750 = 0.5 makes the canvas 667 tall, and the other 1333 pixels
    // go to the bars.
    EXPECT_FLOAT_EQ(tall.left, 0);
    EXPECT_GT(tall.top, 0);
}

TEST_F(RenderFixture, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    SceneObject* back = scene.Root().CreateChild("Back");
    back->AddComponent<Canvas>()->sortingOrder = 5;
    AddImage(back, {200, 200}, {100, 100}, Color(1, 0, 0));
    SceneObject* front = scene.Root().CreateChild("Front");
    // Red covers 150 to 250 and blue 180 to 280 on both axes, so (240, 240) lies in both.
    AddImage(front, {230, 230}, {100, 100}, Color(0, 0, 1));
    AddImage(front, {500, 500}, {100, 100}, Color(0, 1, 0));
    // Yellow covers 480 to 580 and green 450 to 550, so (520, 520) lies in both. The point (480,
    // 480) reads row 854, just below yellow's last row 853, and so shows green alone.
    AddImage(front, {530, 530}, {100, 100}, Color(1, 1, 0));
    Frame();
    // The sorting order 5 beats the implicit canvas 0, whatever the tree says.
    { SCOPED_TRACE(__LINE__); ExpectColor(At(240, 240), {255, 0, 0, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(520, 520), {255, 255, 0, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(480, 480), {0, 255, 0, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(50, 50), {0, 0, 0, 255}); }
}

TEST_F(RenderFixture, GroupsMultiplyAlphaAndTransformsRotateAndFlip) {
    SceneObject* group = scene.Root().CreateChild("Group");
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The two alphas multiply to 0.25, and white at 0.25 over black is 255 * 0.25, about 64.
    AddImage(group, {100, 1200}, {100, 100}, Color(1, 1, 1, 0.5f));
    // A texture with a red left half and a blue right half, flipped: blue shows on the left.
    // (Big enough that the software rasterizer's rounding of texture coordinates is invisible.)
    Texture2D texture(64, 32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 32; ++y) texture.SetPixel(x, y, x < 32 ? Color(1, 0, 0) : Color(0, 0, 1));
    texture.Apply();
    Image* flipped = AddImage(&scene.Root(), {400, 700}, {200, 100}, Color::White());
    flipped->sprite.texture = &texture;
    flipped->Transform().localScale = {-1, 1};
    // A thin bar turned by 90 degrees stands upright.
    Image* bar = AddImage(&scene.Root(), {650, 300}, {200, 20}, Color(0, 1, 0));
    // Upright, the bar covers x 640 to 660 and y 200 to 400. The point (650, 380) is lit only if
    // it turned, and (700, 300) would be lit only if it had not.
    bar->Transform().rotation = 90;
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(100, 1200), {64, 64, 64, 255}, 4); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(340, 700), {0, 0, 255, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(460, 700), {255, 0, 0, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(650, 380), {0, 255, 0, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(700, 300), {0, 0, 0, 255}); }

    // A sub-rectangle shows only its part; a new version of the pixels is uploaded.
    flipped->Transform().localScale = {1, 1};
    // Picks the right half of the texture, which was all blue. Texels 48 to 63 turn green below,
    // so the picture shows blue on its left half and green on its right.
    flipped->sprite.rect = Rect{32, 0, 32, 32};
    for (int x = 48; x < 64; ++x)
        for (int y = 0; y < 32; ++y) texture.SetPixel(x, y, Color(0, 1, 0));
    texture.Apply();
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(340, 700), {0, 0, 255, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(460, 700), {0, 255, 0, 255}); }
}

TEST_F(RenderFixture, TextDrawsAndSteadyFramesRenderNoNewGlyphs) {
    SceneObject* o = scene.Root().CreateChild("Label");
    o->Transform().SetSize({600, 200});
    auto* text = o->AddComponent<Text>();
    // Markup and the byte 0xff, which cannot occur in valid UTF-8, are mixed in: neither may stop
    // the letters from being drawn.
    text->text = "Hello <b>there</b> \xff";
    text->fontSize = 60;
    text->color = Color(1, 1, 1);
    text->alignment = TextAnchor::MiddleCenter;
    Frame();
    uint64_t after = renderer->GlyphsRendered();
    // "Hello there" has seven different letters, so the bound holds even if repeated ones are
    // rendered once.
    EXPECT_GT(after, 5u);
    // Something light inside the label's box.
    int lit = 0;
    for (int x = 100; x < 650; x += 2)
        for (int y = 600; y < 740; y += 2) lit += At(x, y).r > 128;
    EXPECT_GT(lit, 50);
    Frame();
    Frame();
    // The count is a running total, so an equal number after two more frames means that the glyphs
    // were reused.
    EXPECT_EQ(renderer->GlyphsRendered(), after);
}

// A slanted letter leans past its advance at the top: that part is drawn, not cut, so a sloped
// "I" is as thick at the top as at the foot.
TEST_F(RenderFixture, ASlantedLetterKeepsTheTopThatLeansPastItsCell) {
    SceneObject* o = scene.Root().CreateChild("Label");
    o->Transform().SetSize({600, 400});
    auto* text = o->AddComponent<Text>();
    text->text = "I";
    text->fontSize = 300;
    text->fontStyle = FontStyle::Italic;
    text->color = Color(1, 1, 1);
    text->alignment = TextAnchor::MiddleCenter;
    Frame();
    // Lit pixels of each row, from the foot of the letter upwards. Rows without any are left out,
    // so the first entry is the foot and the last is the top.
    std::vector<int> rows;
    for (int y = 450; y < 900; ++y) {
        int lit = 0;
        for (int x = 200; x < 550; ++x) lit += At(x, y).r > 128;
        if (lit > 0) rows.push_back(lit);
    }
    // Makes each quarter at least 25 rows, enough for the sums below to mean something.
    ASSERT_GT(rows.size(), 100u);
    const size_t quarter = rows.size() / 4;
    int foot = 0, top = 0;
    for (size_t i = 0; i < quarter; ++i) foot += rows[i], top += rows[rows.size() - 1 - i];
    // Allows the top a fifth less than the foot: with 4000 lit pixels at the foot, the top needs
    // more than 3200.
    EXPECT_GT(top, foot * 8 / 10) << "foot " << foot << ", top " << top;
}

TEST_F(RenderFixture, ParticlesDrawWithTheirColourAndMaterials) {
    SceneObject* o = scene.Root().CreateChild("Sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // Without speed the particle stays at the middle, where the pixel is read, and its ten seconds
    // of life outlast the few frames drawn.
    ps->startSpeed = 0;
    ps->startSize = 80;
    ps->startLifetime = 10;
    ps->startColor = MinMaxColor(Color(1, 0, 0));
    Material blend(MaterialKind::ColorBlend);
    blend.SetColor("_BlendColor", Color(0, 0, 1));
    // A blend of 1 replaces the colour entirely, so red gives way to pure blue with no trace left.
    blend.SetFloat("_BlendT", 1);
    scene.Step(1.0f / 60);
    ps->Emit(1);
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 667), {255, 0, 0, 255}); }
    // The same particle is drawn again: only the material changes between the two frames.
    ps->material = &blend;
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 667), {0, 0, 255, 255}); }
    o->SetActive(false);
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 667), {0, 0, 0, 255}); }
}

TEST_F(RenderFixture, AMissingPictureDrawsNothingAndIsReportedOnce) {
    LogCapture log;
    Image* image = AddImage(&scene.Root(), {375, 667}, {100, 100}, Color::White());
    image->sprite = Sprite::Named("nowhere/flower");
    Frame();
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 667), {0, 0, 0, 255}); }
    // Two frames were drawn, so a warning for each failed lookup would give at least 2.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RenderFixture, GradientBandsColourTheAlphaOfTheirTextureAndAWipeReachesTheScreen) {
    Texture2D shape(100, 100, "shape");
    shape.Fill({1, 1, 1, 1});
    shape.Apply();
    Material bands(MaterialKind::GradientBands);
    bands.SetColor("_ColorA", {1, 0, 0, 1});
    bands.SetColor("_ColorB", {0, 1, 0, 1});
    bands.SetColor("_ColorC", {0, 0, 1, 1});
    bands.SetColor("_ColorD", {0, 0, 0, 1});
    // Heights are fractions of the image: 567 + 0.25 * 200 = 617 for C and 717 for B. Halfway, at
    // 667, blue and green mix evenly, and 764 is about 0.94 of the way from green to red.
    bands.SetFloat("_HeightB", 0.75f);
    bands.SetFloat("_HeightC", 0.25f);
    bands.SetMainTexture(&shape);
    Image* image = AddImage(&scene.Root(), {375, 667}, {200, 200}, Color::White());
    image->material = &bands;
    Frame();
    // The image spans y 567..767: C at 617, B at 717, A at the top.
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 617), {0, 0, 255, 255}, 8); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 667), {0, 128, 128, 255}, 8); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 764), {242, 13, 0, 255}, 12); }

    // Wipe the lower-left quarter; only that part is applied, and only it goes.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) shape.SetPixel32(x, y, {255, 255, 255, 0});
    // The 50 x 50 texels cover x 275 to 375 and y 567 to 667 on the canvas, so (325, 617) is wiped
    // while (425, 617) keeps its blue.
    shape.Apply({0, 0, 50, 50});
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(325, 617), {0, 0, 0, 255}); }
    { SCOPED_TRACE(__LINE__); ExpectColor(At(425, 617), {0, 0, 255, 255}, 8); }
}

TEST_F(RenderFixture, AnImageWithAColourBlendMaterialMovesTowardsTheBlendColour) {
    Material flash(MaterialKind::ColorBlend);
    flash.SetColor("_BlendColor", Color::White());
    // Halfway from red to white leaves red at 255 and lifts green and blue to 0.5 * 255, about
    // 128.
    flash.SetFloat("_BlendT", 0.5f);
    Image* image = AddImage(&scene.Root(), {375, 667}, {100, 100}, {1, 0, 0, 1});
    image->material = &flash;
    Frame();
    { SCOPED_TRACE(__LINE__); ExpectColor(At(375, 667), {255, 128, 128, 255}, 4); }
}
