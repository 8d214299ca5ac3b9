// The massager's and the painting's busiest steady frames: a finger wiping the largest shape
// with the largest brush, and a tile sliding under a finger. Heap allocations are counted per
// frame; the wipe is also drawn off-screen, so the cost of uploading the wiped rows shows.
//
// Instructions per frame, with callgrind:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' build/bench/MassagerPaintingBench
//       --benchmark_filter=MassagerWipeFrame --benchmark_min_time=0.01   (one command line)
//   callgrind_annotate callgrind.out.* | head
// Divide the total by the calls of MeasuredFrame: each run of a massager benchmark makes 240
// warm-up frames plus the frames it prints. For the finishing frame, toggle on
// '*MeasuredFinishFrame*' with --benchmark_filter=MassagerFinishFrame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "audio/AudioManagerScene.h"
#include "config/DefinitionManager.h"
#include "games/handson/massager/MassagerGame.h"
#include "games/handson/massager/MassagerGameScene.h"
#include "games/handson/painting/PaintingGame.h"
#include "games/handson/painting/PaintingGameScene.h"
#include "games/handson/painting/PaintingSlotController.h"
#include "games/handson/painting/PaintingTileController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"


using namespace wenlo;

namespace {

constexpr float FRAME = 1.0f / 60;

__attribute__((noinline)) void MeasuredFrame(engine::Scene& scene) { scene.Step(FRAME); }

// The managers the games find every frame, as the room has them.
void AddManagers(engine::Scene& scene) {
    auto managers = std::make_unique<engine::SceneObject>("Managers");
    managers->AddComponent<DefinitionManager>();
    AddAudioManager(*managers);
    scene.Add(std::move(managers));
}

struct MassagerBench {
    engine::FakeServices services;
    engine::sdl::SdlPictureLoader pictures{WENLO_ASSET_DIR};
    engine::LogCapture quiet;
    engine::Scene scene;
    MassagerGame* game = nullptr;
    int frame = 0;

    MassagerBench() {
        engine::Services::Current().pictures = &pictures;
        GameState::ResetInstance();
        // A very good mood: the largest shape and the largest brush.
        GameState::Instance().state.SetMood(95);
        AddManagers(scene);
        engine::SceneObject* root = scene.Add(BuildMassagerGame());
        engine::SceneObject* interaction = root->Find("MassagerInteraction");
        game = interaction->GetComponent<MassagerGame>();
        interaction->GetComponent<WenloMiniGame>()->definitionID = "massager";
        game->requiredToFinish = 1e9f;  // the round never ends while it is measured
        interaction->SetActive(true);
        for (int i = 0; i < 3; ++i) scene.Step(FRAME);
        scene.Input().QueueTouchDown(0, Finger());
        scene.Step(FRAME);
        // Let particles and uploads reach their steady sizes.
        for (int i = 0; i < 240; ++i) Move();
    }
    ~MassagerBench() { GameState::ResetInstance(); }

    // Round and round the shape's middle, always moving.
    engine::Vec2 Finger() const {
        const float a = static_cast<float>(frame) * 0.15f;
        return game->touchReceiver->Transform().WorldPosition() + engine::Vec2{std::cos(a), std::sin(a)} * 150;
    }
    void Move() {
        // A fresh shape every lap, so every measured frame clears pixels as a real wipe does.
        if (++frame % 40 == 0) {
            game->receiverTexture = *game->shapeStencil;
            game->clearPixels = 0;
        }
        scene.Input().QueueTouchMove(0, Finger());
        MeasuredFrame(scene);
    }
};

void MassagerWipeFrame(benchmark::State& state) {
    MassagerBench bench;
    long frames = 0, before = wenlo::bench::heapAllocations;
    for (auto _ : state) {
        bench.Move();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(wenlo::bench::heapAllocations - before) / static_cast<double>(frames);
    state.counters["brush px"] = bench.game->brushWidth * bench.game->brushHeight;
    std::printf("MassagerWipeFrame: %ld frames, state %s, %d cleared\n", frames,
                MassagerGame::ToString(bench.game->state), bench.game->clearPixels);
}
BENCHMARK(MassagerWipeFrame);

// Its own counter keeps the compiler from folding it into MeasuredFrame.
long g_finishFrames = 0;
__attribute__((noinline)) void MeasuredFinishFrame(engine::Scene& scene) {
    ++g_finishFrames;
    scene.Step(FRAME);
}

// The round's busiest frame: the wipe that passes the share needed, which also clears the rest
// of the shape at once.
void MassagerFinishFrame(benchmark::State& state) {
    MassagerBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.game->receiverTexture = *bench.game->shapeStencil;
        bench.game->clearPixels = 0;
        bench.game->requiredToFinish = 0;
        ++bench.frame;
        bench.scene.Input().QueueTouchMove(0, bench.Finger());
        state.ResumeTiming();
        MeasuredFinishFrame(bench.scene);
        state.PauseTiming();
        // Back to wiping for the next one.
        bench.game->state = MassagerGame::State::Active;
        bench.game->requiredToFinish = 1e9f;
        state.ResumeTiming();
    }
    std::printf("MassagerFinishFrame: %ld frames\n", static_cast<long>(state.iterations()));
}
BENCHMARK(MassagerFinishFrame);

void MassagerWipeFrameDrawn(benchmark::State& state) {
    MassagerBench bench;
    auto renderer = engine::sdl::SdlRenderer::CreateOffscreen(750, 1334, WENLO_ASSET_DIR);
    for (int i = 0; i < 30; ++i) {
        bench.Move();
        renderer->Draw(bench.scene);
    }
    for (auto _ : state) {
        bench.Move();
        renderer->Draw(bench.scene);
    }
}
BENCHMARK(MassagerWipeFrameDrawn)->Unit(benchmark::kMillisecond);

void PaintingDragFrame(benchmark::State& state) {
    engine::FakeServices services;
    engine::LogCapture quiet;
    GameState::ResetInstance();
    GameState::Instance().RegisterWenloObject("painting").uses.resize(20);
    engine::Scene scene;
    AddManagers(scene);
    engine::SceneObject* root = scene.Add(BuildPaintingGame());
    engine::SceneObject* interaction = root->Find("PaintingInteraction");
    auto* game = interaction->GetComponent<PaintingGame>();
    interaction->GetComponent<WenloMiniGame>()->definitionID = "painting";
    interaction->SetActive(true);
    for (int i = 0; i < 3; ++i) scene.Step(FRAME);
    PaintingTileController* tile = nullptr;
    for (auto* t : game->tiles)
        if (t->Owner()->ActiveSelf() && t->CanDrag()) tile = t;
    tile->BeginDrag();
    const engine::Vec2 home = tile->currentSlot->Transform().WorldPosition();
    const engine::Vec2 hole = tile->dragSlot->Transform().WorldPosition();
    long frames = 0, before = wenlo::bench::heapAllocations;
    for (auto _ : state) {
        // The finger swings between the two places, so the tile never rests.
        tile->DragTo((frames / 30) % 2 ? home : hole);
        MeasuredFrame(scene);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(wenlo::bench::heapAllocations - before) / static_cast<double>(frames);
    std::printf("PaintingDragFrame: %ld frames\n", frames);
    GameState::ResetInstance();
}
BENCHMARK(PaintingDragFrame);

}  // namespace

BENCHMARK_MAIN();
