// The tarot game's busiest steady frames, logic only: a card dragged across the laid-out deck
// of 78, and the flip with every other card fading out. Reports heap allocations per frame;
// instructions per frame come from callgrind, collecting only inside TarotBenchFrame:
//   valgrind --tool=callgrind --toggle-collect=TarotBenchFrame build/bench/TarotBench
//       --benchmark_filter=Drag --benchmark_min_time=60x
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "altar/AltarRules.h"
#include "audio/AudioManagerScene.h"
#include "care/CareRules.h"
#include "care/MoodManagerScene.h"
#include "care/WenloManagerScene.h"
#include "care/WenloObjectControllerScene.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "flow/GameFlowManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "readings/tarot/TarotCardController.h"
#include "readings/tarot/TarotGame.h"
#include "readings/tarot/TarotGameScene.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"


using namespace wenlo;

namespace {

constexpr float FRAME = 1.0f / 60;

// The shipped deck in a small room: definitions from the content folder, the game flow and the
// care managers, the tarot care object, and its game opened and faded in.
struct TarotScene {
    engine::LogCapture quiet;
    engine::FakeServices services;
    engine::Scene scene;
    TarotGame* game = nullptr;

    TarotScene() {
        GameState::ResetInstance();
        CareRules::Install();
        AltarRules::Install();
        auto root = std::make_unique<engine::SceneObject>("Managers");
        auto* definitions = root->AddComponent<DefinitionManager>();
        AddWenloManager(*root);
        AddMoodManager(*root, nullptr);
        root->AddComponent<GameFlowManager>();
        AddAudioManager(*root);
        ContentManifest::Apply(*definitions);
        for (auto& d : definitions->wenloObjects)
            if (d.ID == "tarot") d.miniGameTemplate = [] { return BuildTarotGame(); };
        scene.Add(std::move(root));
        definitions->Initialize();
        engine::SceneObject* deck =
            scene.Add(BuildWenloObject("Tarot Button", "tarot", {0, 0}, {120, 120}, engine::Color::White()));
        scene.Step(FRAME);
        deck->GetComponent<engine::Button>()->Press();
        for (int i = 0; i < 90; ++i) scene.Step(FRAME);
        for (auto& d : definitions->wenloObjects)
            if (d.miniGame) game = d.miniGame->GetComponentInChildren<TarotGame>(true);
    }
};

__attribute__((noinline)) void TarotBenchFrame(engine::Scene& scene) { scene.Step(FRAME); }

void Drag(benchmark::State& state) {
    TarotScene s;
    TarotCardController* card = s.game->spawnedCards.front();
    engine::PointerEventData pointer;
    pointer.position = {200, 300};
    card->OnBeginDrag(pointer);
    int frame = 0;
    long before = 0;
    for (auto _ : state) {
        // A finger circling over the table.
        pointer.position = {375 + 150 * ((frame / 60) % 2 ? 1.0f : -1.0f), 467 + static_cast<float>(frame % 60) * 3};
        card->OnDrag(pointer);
        before = wenlo::bench::heapAllocations.load();
        TarotBenchFrame(s.scene);
        state.counters["allocations"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before);
        ++frame;
    }
    state.counters["cards"] = static_cast<double>(s.game->spawnedCards.size());
}
BENCHMARK(Drag)->Unit(benchmark::kMicrosecond);

void Flip(benchmark::State& state) {
    TarotScene s;
    s.game->OnClickCard(s.game->spawnedCards.back());
    long total = 0;
    int frames = 0;
    for (auto _ : state) {
        // Each round flips anew: the frames of the flip itself, with every fade running.
        if (s.game->state != TarotGame::State::FlipCard) {
            state.PauseTiming();
            GameState::Instance().state.tarotState.tarotReadings.clear();
            s.game->Owner()->SetActive(false);
            s.game->Owner()->SetActive(true);
            s.scene.Step(FRAME);
            s.game->OnClickCard(s.game->spawnedCards.back());
            state.ResumeTiming();
        }
        const long before = wenlo::bench::heapAllocations.load();
        TarotBenchFrame(s.scene);
        total += wenlo::bench::heapAllocations.load() - before;
        ++frames;
    }
    state.counters["allocations/frame"] = frames ? static_cast<double>(total) / frames : 0;
}
BENCHMARK(Flip)->Unit(benchmark::kMicrosecond);

// The same room with the game closed, for comparison.
void Closed(benchmark::State& state) {
    TarotScene s;
    s.game->Owner()->SetActive(false);
    s.scene.Step(FRAME);
    long before = 0;
    for (auto _ : state) {
        before = wenlo::bench::heapAllocations.load();
        TarotBenchFrame(s.scene);
        state.counters["allocations"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before);
    }
}
BENCHMARK(Closed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
