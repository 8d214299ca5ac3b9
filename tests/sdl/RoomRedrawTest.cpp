// The idle bedroom drawn frame after frame over the kept frame, with its steady layers blended
// again from kept pixels, must show what a frame drawn from nothing shows.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../bench/BenchRoom.h"
#include "platform/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TempFolder.h"

using namespace wenlo;
using namespace wenlo::engine;

namespace {

SDL_Surface* Shot(sdl::SdlRenderer& r, const std::string& path) {
    if (!r.SaveScreenshot(path)) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Channels that differ between the two renderers' last frames.
int Differing(sdl::SdlRenderer& a, sdl::SdlRenderer& b, const std::string& folder) {
    SDL_Surface* x = Shot(a, folder + "/a.png");
    SDL_Surface* y = Shot(b, folder + "/b.png");
    int differing = -1;
    if (x && y && x->w == y->w && x->h == y->h) {
        differing = 0;
        for (int row = 0; row < x->h; ++row)
            differing += std::memcmp(static_cast<uint8_t*>(x->pixels) + row * x->pitch,
                                     static_cast<uint8_t*>(y->pixels) + row * y->pitch, x->w * 4) != 0;
    }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    return differing;
}

// The bedroom settled, drawn by `kept` frame after frame; every twelfth frame is held to a
// fresh full frame of the off-screen renderer.
void ExpectTheIdleRoomAsFreshFrames(sdl::SdlRenderer& kept) {
    test::TempFolder temp{"wenlo-room-redraw"};
    auto fresh = sdl::SdlRenderer::CreateOffscreen(750, 1334, WENLO_ASSET_DIR);
    ASSERT_NE(fresh, nullptr);
    FakeServices services;
    bench::PrepareRoomSave(services);
    Scene scene;
    FrameDriver driver(scene, &services.clock);
    bench::SettleRoom(scene, driver, 1);
    for (int frame = 1; frame <= 48; ++frame) {
        scene.Step(1.0f / 60, -1, [&] { kept.Draw(scene); });
        if (frame % 12 != 0) continue;
        fresh->DrawBareFrame();
        fresh->Draw(scene);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_LT(kept.PixelsRedrawn(), 750 * 1334 / 2);
        EXPECT_EQ(Differing(kept, *fresh, temp.path), 0) << "rows differ";
    }
    // The walls, the floor, the light and the veil, at least.
    EXPECT_GE(kept.PreparedLayerCount(), 4);
}

TEST(RoomRedraw, TheIdleRoomDrawnOverTheKeptFrameMatchesFreshFrames) {
    LogCapture quiet;
    auto kept = sdl::SdlRenderer::CreateOffscreen(750, 1334, WENLO_ASSET_DIR);
    ASSERT_NE(kept, nullptr);
    ExpectTheIdleRoomAsFreshFrames(*kept);
}

// Without a GPU the window's renderer is SDL's software one, drawing into the window's surface.
TEST(RoomRedraw, ASoftwareWindowDrawsTheIdleRoomAsFreshFramesToo) {
    LogCapture quiet;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("room", 0, 0, 750, 1334, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        sdl::SdlRenderer kept(window, renderer, WENLO_ASSET_DIR);
        ExpectTheIdleRoomAsFreshFrames(kept);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
