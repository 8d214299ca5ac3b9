// Logic cost of the breathing plant's and the crystals' busiest frames: each game alone in a
// scene, opened as the game flow opens it, stepped frame by frame (no drawing). The counters
// report heap allocations per frame, of the whole frame and of the game's own components (the
// frame with them switched off is the engine's share). Instructions per frame come from
// callgrind, for example:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*StepMeasuredFrames*'
//       build/bench/CalmGamesBench --benchmark_filter=CrystalsFrame
// Heap allocations are counted by bench/support/AllocationCounter.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "config/DefinitionManager.h"
#include "games/calm/crystals/CrystalBackgroundController.h"
#include "games/calm/crystals/CrystalController.h"
#include "games/calm/crystals/CrystalGame.h"
#include "games/calm/crystals/CrystalsGameScene.h"
#include "games/calm/plantbreathe/PlantBreatheGame.h"
#include "games/calm/plantbreathe/PlantBreatheGameScene.h"
#include "care/WenloObjectUse.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"


using namespace wenlo;

namespace {

constexpr float DT = 1.0f / 60;

// Stands in for a switched-off game part, so the engine walks as many components as before.
class Idle : public engine::Component {};

// Kept out of line so callgrind can count exactly these frames.
__attribute__((noinline)) void StepMeasuredFrames(engine::Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(DT);
}

// As in the game, the definitions are in the scene, so the games find them at once.
engine::SceneObject* AddWithDefinitions(engine::Scene& scene, std::unique_ptr<engine::SceneObject> tree) {
    auto definitions = std::make_unique<engine::SceneObject>("Definitions");
    definitions->AddComponent<DefinitionManager>();
    scene.Add(std::move(definitions));
    return scene.Add(std::move(tree));
}

struct OpenGame {
    engine::FakeServices services;
    engine::LogCapture quiet;
    engine::Scene scene;
    engine::SceneObject* root;
    engine::SceneObject* interaction;
    WenloMiniGame* host;
    engine::SceneObject careObject{"Care Object"};

    OpenGame(std::unique_ptr<engine::SceneObject> tree, const char* interactionName, const char* id, float mood)
        : root(AddWithDefinitions(scene, std::move(tree))), interaction(root->Find(interactionName)),
          host(interaction->GetComponent<WenloMiniGame>()) {
        GameState::ResetInstance();
        WenloObjectUse::Install();
        GameState::Instance().state.SetMood(mood);
        GameState::Instance().RegisterWenloObject(id);
        host->OnStartMiniGame(&careObject, id, {});
        interaction->SetActive(true);
    }
    ~OpenGame() { GameState::ResetInstance(); }
};

double AllocationsPerFrame(engine::Scene& scene, int frames) {
    const long long before = wenlo::bench::heapAllocations.load();
    StepMeasuredFrames(scene, frames);
    return static_cast<double>(wenlo::bench::heapAllocations.load() - before) / frames;
}

// Times the frames; then counts allocations with the game running and with `gameParts` off.
void Measure(benchmark::State& state, engine::Scene& scene, const std::vector<engine::Component*>& gameParts) {
    for (auto _ : state) StepMeasuredFrames(scene, 1);
    const double all = AllocationsPerFrame(scene, 600);
    for (engine::Component* c : gameParts) {
        c->SetEnabled(false);
        c->Owner()->AddComponent<Idle>();
    }
    const double engineShare = AllocationsPerFrame(scene, 600);
    state.counters["allocs_per_frame"] = all;
    state.counters["game_allocs_per_frame"] = all - engineShare;
}

// Mid breath out at the Sleep pace, the glow fading and the aura growing.
void PlantBreatheFrame(benchmark::State& state) {
    OpenGame game(BuildPlantBreatheGame(), "PlantBreatheInteraction", "plantbreathe", 90);
    GameState::Instance().optionsState.OnSelect(OptionsItemType::BreathePattern, "Sleep");
    // Two whole breaths first, so every frame picture has been shown once.
    StepMeasuredFrames(game.scene, 60 * 40);
    Measure(state, game.scene, {game.interaction->GetComponent<PlantBreatheGame>()});
}
BENCHMARK(PlantBreatheFrame)->Iterations(3000);

// The melody playing at a very good mood: the most sparkles, a crystal and the glow fading.
void CrystalsFrame(benchmark::State& state) {
    OpenGame game(BuildCrystalsGame(), "CrystalsInteraction", "crystals", 95);
    auto* crystals = game.interaction->GetComponent<CrystalGame>();
    StepMeasuredFrames(game.scene, 60 * 2);
    // A long melody keeps the crystals singing while the sparkles fill up to their most.
    crystals->activeMelody = {};
    for (int i = 0; i < 400; ++i) crystals->activeMelody.notes.push_back({1 + i % 7, 1, 0});
    crystals->StartPlayMelody();
    StepMeasuredFrames(game.scene, 60 * 12);
    std::vector<engine::Component*> parts = {crystals, crystals->background};
    for (engine::SceneObject* c : crystals->crystals) parts.push_back(c->GetComponent<CrystalController>());
    Measure(state, game.scene, parts);
}
BENCHMARK(CrystalsFrame)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
