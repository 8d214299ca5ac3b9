// The cat's and the clothes' busiest frames, logic only (no drawing): stroking a purring cat whose
// fur parts and sparkles, tracing through a full pile, and a full pile falling into a folded
// chain. Each reports heap allocations per frame; the target is none once the round runs.
//
// Instructions per frame: valgrind --tool=callgrind --toggle-collect='*HandsOnFrame*'
//   build/bench/HandsOnBench --benchmark_filter=<name> and divide by the frames counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioManagerScene.h"
#include "config/DefinitionManager.h"
#include "games/handson/cat/CatGame.h"
#include "games/handson/cat/CatGameScene.h"
#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesGameScene.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/EventSystem.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"


using namespace wenlo;
using engine::Vec2;

namespace {

constexpr float FRAME = 1.0f / 60;

// One frame of the scene; its own function so callgrind can count it alone.
[[gnu::noinline]] void HandsOnFrame(engine::Scene& scene) { scene.Step(FRAME); }

struct Stage {
    engine::LogCapture quiet;
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* interaction = nullptr;
    WenloMiniGame* host = nullptr;

    Stage(std::unique_ptr<engine::SceneObject> game, const char* interactionName, const char* id, float mood) {
        GameState::ResetInstance();
        GameState::Instance().state.SetMood(mood);
        scene.Root().CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
        // As in the room: the definitions with the mood's colours, and the sound channels.
        auto* definitions = scene.Root().CreateChild("Definitions")->AddComponent<DefinitionManager>();
        definitions->moodDefinition.moodParameterSets.resize(2);
        AddAudioManager(scene.Root());
        engine::SceneObject* root = scene.Add(std::move(game));
        interaction = root->Find(interactionName);
        host = interaction->GetComponent<WenloMiniGame>();
        host->OnStartMiniGame(nullptr, id, {});
        interaction->SetActive(true);
        for (int i = 0; i < 40; ++i) scene.Step(FRAME);
    }
    ~Stage() { GameState::ResetInstance(); }
};

void CatStrokingFrame(benchmark::State& state) {
    Stage stage(BuildCatGame(), "CatInteraction", "cat", 95);
    auto* game = stage.interaction->GetComponent<CatGame>();
    game->applyCare = [] {};
    auto& input = stage.scene.Input();
    int frame = 0;
    auto finger = [&frame] { return Vec2{375.0f + static_cast<float>(frame % 40), 775.0f + static_cast<float>(frame % 7)}; };
    input.QueueTouchDown(0, finger());
    // Past the purr threshold, with a parting fur under the finger.
    for (; frame < 7 * 60; ++frame) {
        input.QueueTouchMove(0, finger());
        HandsOnFrame(stage.scene);
    }
    const long before = wenlo::bench::heapAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        input.QueueTouchMove(0, finger());
        HandsOnFrame(stage.scene);
        ++frame;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before) / frames;
    state.counters["purring"] = game->isPurring ? 1 : 0;
}
BENCHMARK(CatStrokingFrame)->Unit(benchmark::kMicrosecond);

// A full six-row pile of one group, so every move extends the chain.
Stage* ClothesStage() {
    auto* stage = new Stage(BuildClothesGame(), "ClothesInteraction", "clothes", 95);
    auto* game = stage->interaction->GetComponent<ClothesGame>();
    game->levelSource = [] { return 18; };
    stage->interaction->SetActive(false);
    stage->interaction->SetActive(true);
    for (int i = 0; i < 40; ++i) stage->scene.Step(FRAME);
    for (ClothesTileController* tile : game->clothesTiles) {
        tile->state = ClothesTileState::Idle;
        tile->SetGroup("a");
    }
    return stage;
}

Vec2 TileCentre(const ClothesGame& game, size_t index) {
    return game.clothesTiles[index]->Transform().WorldCenter();
}

void ClothesTracingFrame(benchmark::State& state) {
    std::unique_ptr<Stage> stage(ClothesStage());
    auto* game = stage->interaction->GetComponent<ClothesGame>();
    auto& input = stage->scene.Input();
    // Back and forth along the top row: each move extends or steps back.
    const std::vector<size_t> path = {0, 1, 2, 3, 4, 3, 2, 1};
    input.QueueTouchDown(0, TileCentre(*game, 0));
    HandsOnFrame(stage->scene);
    size_t step = 0;
    for (int i = 0; i < 30; ++i) {
        input.QueueTouchMove(0, TileCentre(*game, path[++step % path.size()]));
        HandsOnFrame(stage->scene);
    }
    const long before = wenlo::bench::heapAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        input.QueueTouchMove(0, TileCentre(*game, path[++step % path.size()]));
        HandsOnFrame(stage->scene);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before) / frames;
    state.counters["chain"] = static_cast<double>(game->collectingTiles.size());
}
BENCHMARK(ClothesTracingFrame)->Unit(benchmark::kMicrosecond);

void ClothesFallingFrame(benchmark::State& state) {
    std::unique_ptr<Stage> stage(ClothesStage());
    auto* game = stage->interaction->GetComponent<ClothesGame>();
    auto& input = stage->scene.Input();
    long frames = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fold the bottom row: the five columns above it all fall.
        for (ClothesTileController* tile : game->clothesTiles) {
            tile->state = ClothesTileState::Idle;
            tile->SetGroup("a");
        }
        const size_t bottom = game->clothesTiles.size() - 5;
        input.QueueTouchDown(0, TileCentre(*game, bottom));
        HandsOnFrame(stage->scene);
        for (size_t i = 1; i < 5; ++i) {
            input.QueueTouchMove(0, TileCentre(*game, bottom + i));
            HandsOnFrame(stage->scene);
        }
        input.QueueTouchUp(0, TileCentre(*game, bottom + 4));
        HandsOnFrame(stage->scene);
        state.ResumeTiming();
        const long before = wenlo::bench::heapAllocations.load();
        while (game->activeState == ClothesGame::ActiveState::Condensing) {
            HandsOnFrame(stage->scene);
            ++frames;
        }
        allocations += wenlo::bench::heapAllocations.load() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_per_fall"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(ClothesFallingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
