// Drawing cost of the desktop renderer at the reference size: the showcase scene and the idle
// bedroom against a bare frame (clear and present), off-screen with the software renderer and,
// when a display is there (Xvfb gives Mesa's llvmpipe), through a window's accelerated renderer;
// and what making the music costs at start-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <SDL.h>

#include "BenchRoom.h"
#include "RatioReporter.h"
#include "showcase/DemoScene.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/SynthMusic.h"
#include "platform/sdl/SdlRenderer.h"

using namespace wenlo;
using namespace wenlo::engine;

namespace {

std::unique_ptr<sdl::SdlRenderer> MakeRenderer() {
    return sdl::SdlRenderer::CreateOffscreen(static_cast<int>(Scene::CANVAS_WIDTH),
                                             static_cast<int>(Scene::CANVAS_HEIGHT), WENLO_ASSET_DIR);
}

void DemoFrame(benchmark::State& state) {
    LogCapture quiet;
    auto renderer = MakeRenderer();
    Scene scene;
    BuildDemoScene(scene);
    // Let the pictures load and the glyphs fill the atlas first.
    for (int i = 0; i < 30; ++i) scene.Step(1.0f / 60, -1, [&] { renderer->Draw(scene); });
    for (auto _ : state) scene.Step(1.0f / 60, -1, [&] { renderer->Draw(scene); });
    state.counters["items"] = renderer->ItemsDrawn();
}
BENCHMARK(DemoFrame)->Unit(benchmark::kMillisecond);

void BareFrame(benchmark::State& state) {
    auto renderer = MakeRenderer();
    for (auto _ : state) renderer->DrawBareFrame();
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond);

// The bedroom of the screenshots' save by day, settled, drawn by `renderer` frame after frame.
void RoomFrames(benchmark::State& state, sdl::SdlRenderer& renderer) {
    FakeServices services;
    bench::PrepareRoomSave(services);
    Scene scene;
    FrameDriver driver(scene, &services.clock);
    bench::SettleRoom(scene, driver, 2);
    for (int i = 0; i < 30; ++i) scene.Step(1.0f / 60, -1, [&] { renderer.Draw(scene); });
    long long redrawn = 0;
    for (auto _ : state) {
        scene.Step(1.0f / 60, -1, [&] { renderer.Draw(scene); });
        redrawn += renderer.PixelsRedrawn();
    }
    state.counters["items"] = renderer.ItemsDrawn();
    // Steady layers blended again from kept pixels (off-screen only).
    state.counters["prepared"] = renderer.PreparedLayerCount();
    state.counters["preparedMB"] = static_cast<double>(renderer.PreparedLayerBytes()) / (1 << 20);
    // The share of the output drawn again per frame: the rest is the last frame, kept.
    const double pixels = renderer.Viewport().outputWidth * static_cast<double>(renderer.Viewport().outputHeight);
    state.counters["redrawn"] = static_cast<double>(redrawn) / (pixels * std::max<int64_t>(1, state.iterations()));
}

void BedroomFrame(benchmark::State& state) {
    LogCapture quiet;
    auto renderer = MakeRenderer();
    RoomFrames(state, *renderer);
}
BENCHMARK(BedroomFrame)->Unit(benchmark::kMillisecond);

// A hidden window at the reference size with the accelerated renderer (or SDL's software one,
// as a machine without a GPU driver has), or null.
struct AcceleratedWindow {
    explicit AcceleratedWindow(Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, static_cast<int>(Scene::CANVAS_WIDTH),
                                  static_cast<int>(Scene::CANVAS_HEIGHT), SDL_WINDOW_HIDDEN);
        if (window) sdlRenderer = SDL_CreateRenderer(window, -1, flags);
        if (sdlRenderer) renderer = std::make_unique<sdl::SdlRenderer>(window, sdlRenderer, WENLO_ASSET_DIR);
    }
    ~AcceleratedWindow() {
        renderer.reset();
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<sdl::SdlRenderer> renderer;
};

void AcceleratedBedroomFrame(benchmark::State& state) {
    LogCapture quiet;
    AcceleratedWindow w;
    if (!w.renderer) return state.SkipWithError("no accelerated renderer (run under Xvfb)");
    RoomFrames(state, *w.renderer);
}
BENCHMARK(AcceleratedBedroomFrame)->Unit(benchmark::kMillisecond);

void AcceleratedBareFrame(benchmark::State& state) {
    AcceleratedWindow w;
    if (!w.renderer) return state.SkipWithError("no accelerated renderer (run under Xvfb)");
    for (auto _ : state) w.renderer->DrawBareFrame();
}
BENCHMARK(AcceleratedBareFrame)->Unit(benchmark::kMillisecond);

void SoftwareWindowBedroomFrame(benchmark::State& state) {
    LogCapture quiet;
    AcceleratedWindow w(SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return state.SkipWithError("no window (run under Xvfb)");
    RoomFrames(state, *w.renderer);
}
BENCHMARK(SoftwareWindowBedroomFrame)->Unit(benchmark::kMillisecond);

void SoftwareWindowBareFrame(benchmark::State& state) {
    AcceleratedWindow w(SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return state.SkipWithError("no window (run under Xvfb)");
    for (auto _ : state) w.renderer->DrawBareFrame();
}
BENCHMARK(SoftwareWindowBareFrame)->Unit(benchmark::kMillisecond);

void MusicLoops(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synth::AllMusicLoops());
}
BENCHMARK(MusicLoops)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* label, const char* frame, const char* bareFrame, double goal) {
        auto f = reporter.seconds.find(frame), b = reporter.seconds.find(bareFrame);
        if (f == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) return;
        std::printf("%s %.3f ms, bare frame %.3f ms: %.1f times the bare frame", label, f->second * 1e3,
                    b->second * 1e3, f->second / b->second);
        if (goal > 0) std::printf(" (goal %.0f)", goal);
        std::printf("\n");
    };
    ratio("Showcase frame", "DemoFrame", "BareFrame", 0);
    ratio("Bedroom frame, software", "BedroomFrame", "BareFrame", 25);
    ratio("Bedroom frame, accelerated", "AcceleratedBedroomFrame", "AcceleratedBareFrame", 3);
    ratio("Bedroom frame, software window", "SoftwareWindowBedroomFrame", "SoftwareWindowBareFrame", 25);
    benchmark::Shutdown();
    return 0;
}
