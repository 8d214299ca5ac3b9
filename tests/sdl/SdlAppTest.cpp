/*
 * Runs the whole desktop loop through RunWindowed, and checks the window size calculation by
 * itself. Each loop test fills in the fixture's options, builds its scene in the setup callback
 * and, where it needs to watch or feed the loop, does so in the per-frame callback. The loop ends
 * by a screenshot count, a frame limit or a Quit from inside the scene, and the tests then look at
 * exit codes, counters and saved pictures.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "showcase/DemoScene.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/sdl/SdlApp.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/TempFolder.h"

using namespace wenlo::engine;
namespace fs = std::filesystem;

namespace {

// Runs the desktop loop the way CI does: no display, so it draws off-screen.
struct LoopFixture : ::testing::Test {
    wenlo::test::TempFolder temp{"wenlo-loop"};
    // Copies the path out of temp, so it must stay declared after it.
    std::string folder = temp.path;
    sdl::WindowOptions options;
    LogCapture quiet;

    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before
        // RunWindowed is called.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        options.dataDir = folder + "/data";
        options.assetFolder = WENLO_ASSET_DIR;
        options.audio = false;
    }
};

// Remembers what the application told it.
class PauseProbe : public Component {
public:
    // The tests count from 0 and Update raises the count before comparing, so -1 matches no frame
    // and 5 quits during the fifth update.
    int quitAtFrame = -1;
    // Outlive the scene.
    int* frames = nullptr;
    // Both pointers must be set in the setup callback, since they are used without a null check.
    int* pauses = nullptr;

protected:
    void Update(float) override {
        if (++*frames == quitAtFrame) Services::Current().app->Quit();
    }
    // Adds 1 for a pause and 0 for a resume, so only pauses are counted.
    void OnApplicationPause(bool paused) override { *pauses += paused; }
};

// Looks at every third pixel both ways, which for a 750 x 1334 picture is 250 * 445 = 111250
// samples. An unreadable file gives 0, which fails the caller's lower bound.
int DistinctColours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<uint32_t> colours;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3)
            colours.insert(*reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4) >> 4);
    SDL_FreeSurface(s);
    return static_cast<int>(colours.size());
}

}  // namespace

TEST_F(LoopFixture, WithoutADisplayTheFramesAreDrawnOffScreenAndSaved) {
    options.screenshotPath = folder + "/shot.png";
    options.screenshotFrames = 3;
    int perFrame = 0;
    int code = sdl::RunWindowed(
        options,
        [](Scene& scene) {
            auto* image = scene.Root().CreateChild("Square")->AddComponent<Image>();
            image->color = Color(0, 1, 0);
        },
        [&](float dt) {
            // The step is a fixed sixtieth of a second however long the frame really took, which
            // keeps the saved picture repeatable.
            EXPECT_FLOAT_EQ(dt, 1.0f / 60);
            ++perFrame;
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(perFrame, 3);
    ASSERT_TRUE(fs::exists(options.screenshotPath));
    EXPECT_TRUE(fs::exists(options.dataDir));
    SDL_Surface* shot = IMG_Load(options.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 750);
    EXPECT_EQ(shot->h, 1334);
    SDL_FreeSurface(shot);
}

TEST_F(LoopFixture, QuittingFromTheGameEndsTheLoopAndPausesTheSceneSoItSaves) {
    int frames = 0, pauses = 0;
    int code = sdl::RunWindowed(options, [&](Scene& scene) {
        auto* probe = scene.Root().CreateChild("Probe")->AddComponent<PauseProbe>();
        probe->quitAtFrame = 5;
        probe->frames = &frames;
        probe->pauses = &pauses;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 5);
    // Exactly one, so leaving through Quit must not pause the scene a second time on the way out.
    EXPECT_EQ(pauses, 1);
}

TEST_F(LoopFixture, AHeldLeftButtonTapsAsATouchAndEscapeIsTheBackKey) {
    int clicks = 0, backs = 0, frame = 0;
    // The button goes down in frame 1 and up in frame 3, so it is held across a frame, and Escape
    // follows in frame 4. Six frames leave two more for the last event to be seen.
    options.maxFrames = 6;
    sdl::RunWindowed(
        options,
        [&](Scene& scene) {
            scene.Root().CreateChild("EventSystem")->AddComponent<EventSystem>();
            SceneObject* o = scene.Root().CreateChild("Target");
            // Around the centre this covers x 275 to 475 and y 567 to 767. As 667 is half of 1334,
            // the event's point is the same whether y is counted from the top or the bottom.
            o->Transform().SetSize({200, 200});
            o->AddComponent<Image>();
            o->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; }).Detach();
        },
        [&](float) {
            // Off-screen, one output pixel is one canvas unit; the centre is (375, 667).
            SDL_Event e{};
            ++frame;
            if (frame == 1 || frame == 3) {
                e.type = frame == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = 375;
                e.button.y = 667;
                SDL_PushEvent(&e);
            }
            if (frame == 4) {
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&e);
            }
            // Asked in every frame, so the expected total of 1 also means that the key counts as
            // pressed in one frame only.
            if (Scene::Current() && Scene::Current()->Input().BackKeyPressed()) ++backs;
        });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
}

TEST_F(LoopFixture, TheShowcaseScreenshotShowsTheScene) {
    options.screenshotPath = folder + "/demo.png";
    options.screenshotFrames = 10;
    ASSERT_EQ(sdl::RunWindowed(options, wenlo::BuildDemoScene), 0);
    // Sky, art, text and controls: far more than a blank or single-colour frame.
    EXPECT_GT(DistinctColours(options.screenshotPath), 500);
}

// The window opens as large as the display's usable area allows, frame included, and portrait.
TEST(WindowFit, TheLargestPortraitWindowTheUsableAreaHolds) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    for (const Case& c : {
             Case{1366, 728, 387, 688},     // a 1366 × 768 laptop with its panel: 800 tall would be cut off
             Case{1920, 1040, 562, 1000},
             Case{3840, 2120, 1170, 2080},
             Case{300, 2000, 260, 462},     // a tall, narrow area: the width decides
             Case{0, 0, 450, 800},          // unknown: the given size
             Case{120, 120, 150, 200},      // never below the smallest window
         }) {
        // For 1366 x 728, 40 pixels are kept for the frame: 728 - 40 = 688 tall and 688 * 450 /
        // 800 = 387 wide. For 300 x 2000 the width limits instead: 300 - 40 = 260 wide and 260 *
        // 800 / 450 = 462 tall. Fractions are dropped.
        wenlo::engine::sdl::WindowSize size =
            wenlo::engine::sdl::FitWindowToDisplay(450, 800, c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
        // Leaves out the unknown area and the one too small for the smallest window, where the
        // height cannot fit.
        if (c.usableHeight > 200) {
            EXPECT_LE(size.height + 40, c.usableHeight);
        }
    }
}
