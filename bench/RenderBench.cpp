// Drawing cost of the desktop renderer, off-screen at the reference size: the showcase scene
// against a bare frame (clear and present), and what making the music costs at start-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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

void MusicLoops(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synth::AllMusicLoops());
}
BENCHMARK(MusicLoops)->Unit(benchmark::kMillisecond)->Iterations(3);

// Remembers each run's time per iteration so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.iterations > 0) seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto demo = reporter.seconds.find("DemoFrame"), bare = reporter.seconds.find("BareFrame");
    if (demo != reporter.seconds.end() && bare != reporter.seconds.end() && bare->second > 0)
        std::printf("Showcase frame %.3f ms, bare frame %.3f ms: %.1f times the bare frame\n", demo->second * 1e3,
                    bare->second * 1e3, demo->second / bare->second);
    benchmark::Shutdown();
    return 0;
}
