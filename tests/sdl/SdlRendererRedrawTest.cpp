// A renderer that draws every frame again only where it changed must show exactly what a
// renderer drawing the same scene from nothing shows, whatever changed between the frames.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Texture2D.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

using namespace wenlo::engine;

namespace {

constexpr int W = 750, H = 1334;

// Pixels of a renderer's last frame, through a saved screenshot.
SDL_Surface* Read(sdl::SdlRenderer& r, const std::string& path) {
    if (!r.SaveScreenshot(path)) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// A small room: a backdrop, overlapping pictures (one painted at run time), a tinted veil, a
// text and drifting particles, each something a case below changes.
struct RedrawFixture : ::testing::Test {
    Scene scene;
    std::unique_ptr<sdl::SdlRenderer> kept = sdl::SdlRenderer::CreateOffscreen(W, H, "/nonexistent");
    std::unique_ptr<sdl::SdlRenderer> fresh = sdl::SdlRenderer::CreateOffscreen(W, H, "/nonexistent");
    wenlo::test::TempFolder temp{"wenlo-redraw"};
    Texture2D painted{64, 64, "painted"};
    Image *backdrop = nullptr, *left = nullptr, *right = nullptr, *picture = nullptr, *veil = nullptr;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    ParticleSystem* sparks = nullptr;

    Image* Add(SceneObject* parent, const char* name, Vec2 center, Vec2 size, Color color) {
        SceneObject* o = parent->CreateChild(name);
        o->Transform().anchoredPosition = center - Vec2{375, 667};
        o->Transform().SetSize(size);
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }

    void SetUp() override {
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(fresh, nullptr);
        backdrop = Add(&scene.Root(), "Backdrop", {375, 667}, {750, 1334}, Color(0.3f, 0.4f, 0.5f));
        SceneObject* grouped = scene.Root().CreateChild("Grouped");
        group = grouped->AddComponent<CanvasGroup>();
        left = Add(grouped, "Left", {300, 700}, {200, 200}, Color(1, 0, 0, 0.7f));
        right = Add(grouped, "Right", {400, 760}, {200, 200}, Color(0, 1, 0, 0.6f));
        painted.Fill(Color(1, 1, 0, 0.8f));
        painted.Apply();
        picture = Add(&scene.Root(), "Picture", {200, 300}, {128, 128}, Color::White());
        picture->sprite.texture = &painted;
        SceneObject* labelObject = scene.Root().CreateChild("Label");
        labelObject->Transform().anchoredPosition = {0, 300};
        labelObject->Transform().SetSize({600, 120});
        label = labelObject->AddComponent<Text>();
        label->text = "Breathe in";
        label->fontSize = 48;
        label->color = Color(1, 1, 1);
        label->alignment = TextAnchor::MiddleCenter;
        sparks = scene.Root().CreateChild("Sparks")->AddComponent<ParticleSystem>();
        sparks->playOnAwake = false;
        sparks->startSpeed = 40;
        sparks->startSize = 12;
        sparks->startLifetime = 100;
        veil = Add(&scene.Root(), "Veil", {375, 667}, {750, 1334}, Color(0.1f, 0, 0.2f, 0.3f));
        scene.Step(1.0f / 60);
        sparks->Emit(8);
    }

    // One frame of the scene drawn by both; the kept renderer may draw only what changed.
    void Frame() {
        KeptFrame();
        fresh->DrawBareFrame();
        fresh->Draw(scene);
    }

    // A frame only the kept renderer draws.
    void KeptFrame() {
        scene.Step(1.0f / 60);
        kept->Draw(scene);
    }

    void ExpectSamePixels() {
        SDL_Surface* a = Read(*kept, temp.path + "/kept.png");
        SDL_Surface* b = Read(*fresh, temp.path + "/fresh.png");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        int differing = 0, largest = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w * 4; ++x) {
                int d = std::abs(static_cast<const uint8_t*>(a->pixels)[y * a->pitch + x] -
                                 static_cast<const uint8_t*>(b->pixels)[y * b->pitch + x]);
                differing += d > 0;
                largest = std::max(largest, d);
            }
        EXPECT_EQ(differing, 0) << "largest channel difference " << largest;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
};

struct Change {
    const char* what;
    std::function<void(RedrawFixture&)> apply;
    // Whether so small a change should leave most of the frame alone.
    bool small;
};

TEST_F(RedrawFixture, EveryKindOfChangeDrawsWhatAFreshFrameDraws) {
    LogCapture quiet;
    const Change changes[] = {
        {"nothing", [](RedrawFixture&) {}, true},
        {"a colour", [](RedrawFixture& f) { f.left->color = Color(0, 0, 1, 0.7f); }, true},
        {"a move", [](RedrawFixture& f) { f.right->Transform().anchoredPosition += Vec2{37.5f, -12.25f}; }, true},
        {"a texture's pixels", [](RedrawFixture& f) {
             for (int x = 0; x < 32; ++x) f.painted.SetPixel(x, 10, Color(0, 1, 1));
             f.painted.Apply(PixelRect{0, 10, 32, 1});
         }, true},
        {"another texture", [](RedrawFixture& f) {
             static Texture2D other(16, 16, "other");
             other.Fill(Color(1, 0, 1));
             other.Apply();
             f.picture->sprite.texture = &other;
         }, true},
        {"a text", [](RedrawFixture& f) { f.label->text = "Breathe out"; }, true},
        {"a fade of a group", [](RedrawFixture& f) { f.group->alpha = 0.4f; }, true},
        {"a hidden picture", [](RedrawFixture& f) { f.right->Owner()->SetActive(false); }, true},
        {"a shown picture", [](RedrawFixture& f) { f.right->Owner()->SetActive(true); }, true},
        {"an order", [](RedrawFixture& f) { f.right->Owner()->SetSiblingIndex(0); }, true},
        {"drifting particles", [](RedrawFixture& f) { f.sparks->Emit(3); }, true},
        {"the veil", [](RedrawFixture& f) { f.veil->color = Color(0.2f, 0, 0.1f, 0.5f); }, false},
        {"the bars' colour", [](RedrawFixture& f) { f.kept->letterboxColor = f.fresh->letterboxColor = Color(0, 0, 1); }, false},
    };
    Frame();
    Frame();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*this);
        Frame();
        ExpectSamePixels();
        if (c.small) {
            EXPECT_LT(kept->PixelsRedrawn(), W * H / 2);
        }
        // And the frame after, when the change has settled (or the particles drift on).
        Frame();
        ExpectSamePixels();
    }
}

TEST_F(RedrawFixture, ChangesUnderAnOpaqueLayerDrawNothingAndChangesAboveItStillDraw) {
    LogCapture quiet;
    sparks->Clear();
    Image* panel = Add(&scene.Root(), "Panel", {300, 700}, {400, 400}, Color(0.9f, 0.85f, 0.8f));
    Image* badge = Add(&scene.Root(), "Badge", {300, 700}, {60, 60}, Color(0, 0, 1));
    Frame();
    Frame();
    // Beneath the panel: nothing shows, so nothing is drawn.
    left->color = Color(1, 1, 1, 0.7f);
    Frame();
    EXPECT_EQ(kept->PixelsRedrawn(), 0);
    ExpectSamePixels();
    // Half out from under it: only the part that shows.
    right->Transform().anchoredPosition += Vec2{200, 0};
    Frame();
    EXPECT_GT(kept->PixelsRedrawn(), 0);
    EXPECT_LT(kept->PixelsRedrawn(), 2 * 200 * 200);
    ExpectSamePixels();
    // On top of it.
    badge->color = Color(1, 0, 0);
    Frame();
    EXPECT_GT(kept->PixelsRedrawn(), 0);
    ExpectSamePixels();
    // And the panel itself going: everything under it shows again.
    panel->color.a = 0.5f;
    Frame();
    ExpectSamePixels();
}

TEST_F(RedrawFixture, SteadyLayersBlendedFromKeptPixelsDrawWhatAFreshFrameDraws) {
    LogCapture quiet;
    sparks->Clear();
    // A soft light over the whole output from a large picture: SDL cuts it into triangles,
    // and copies the pairs of them that span rectangles.
    Texture2D gradient{512, 512, "gradient"};
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) gradient.SetPixel(x, y, Color(x / 511.0f, 0.5f, y / 511.0f, (x + y) / 1022.0f));
    gradient.Apply();
    Image* light = Add(&scene.Root(), "Light", {375, 667}, {750, 1334}, Color(1, 0.9f, 0.8f, 0.8f));
    light->sprite.texture = &gradient;
    Image* shade = Add(&scene.Root(), "Shade", {375, 667}, {750, 1334}, Color::White());
    shade->sprite.texture = &gradient;
    const Change changes[] = {
        {"beneath them", [](RedrawFixture& f) { f.left->color = Color(0, 0, 1, 0.7f); }, true},
        {"above them", [](RedrawFixture& f) { f.label->text = "Breathe out"; }, true},
        {"a move beneath them", [](RedrawFixture& f) { f.right->Transform().anchoredPosition += Vec2{20, 9}; }, true},
        {"a prepared layer's colour", [light](RedrawFixture& f) {
             light->color = Color(0.8f, 1, 0.9f, 0.6f);
             f.left->color = Color(1, 0, 0, 0.7f);
         }, true},
        {"a prepared layer's picture", [&gradient](RedrawFixture& f) {
             for (int x = 0; x < 512; ++x) gradient.SetPixel(x, 200, Color(0, 1, 1, 0.5f));
             gradient.Apply(PixelRect{0, 200, 512, 1});
             f.left->color = Color(0, 1, 0, 0.7f);
         }, true},
    };
    for (int i = 0; i < 5; ++i) {
        left->color.a = 0.5f + 0.05f * i;
        KeptFrame();
    }
    EXPECT_EQ(kept->PreparedLayerCount(), 2);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*this);
        Frame();
        ExpectSamePixels();
        // Until it is steady again a changed layer is drawn by SDL, the other still prepared;
        // then it is prepared again.
        for (int i = 0; i < 4; ++i) {
            left->color.a = 0.5f + 0.05f * i;
            if (i == 1 || i == 3) {
                Frame();
                ExpectSamePixels();
            } else {
                KeptFrame();
            }
        }
        EXPECT_EQ(kept->PreparedLayerCount(), 2);
    }
}

TEST_F(RedrawFixture, AFrameLikeTheLastDrawsNothingAgain) {
    LogCapture quiet;
    sparks->Clear();
    Frame();
    Frame();
    EXPECT_EQ(kept->PixelsRedrawn(), 0);
    ExpectSamePixels();
}

}  // namespace
