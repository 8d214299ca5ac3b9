// The night sky and the yes/no plant at their busiest: a finger resting on eight clouds until
// the moon zooms in, and a finger tracing a plant to its top. Each benchmark reports the heap
// allocations per frame, all of them and those of the game's own components.
//   --callgrind moon|plant    steps one round with callgrind's counters zeroed and dumped
//                             around each frame (scripts/bench-readings-callgrind prints the
//                             instructions of the busiest frame);
//   --allocations moon|plant  prints the frames of one round in which the game allocated.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "flow/GameFlowHooks.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "readings/moon/MoonGame.h"
#include "readings/moon/MoonGameScene.h"
#include "readings/plantreading/PlantReadingGame.h"
#include "readings/plantreading/PlantReadingGameScene.h"
#include "readings/plantreading/PlantReadingNodeController.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"


using namespace wenlo;

namespace {

constexpr float FRAME = 1.0f / 60;

// Notes the allocation count when its Update and LateUpdate run. One probe before the game and
// one after it bracket what the game's own components allocate, apart from the engine's frame.
class AllocationProbe : public engine::Component {
public:
    long atUpdate = 0, atLateUpdate = 0;

protected:
    void Update(float) override { atUpdate = wenlo::bench::heapAllocations.load(); }
    void LateUpdate(float) override { atLateUpdate = wenlo::bench::heapAllocations.load(); }
};

// One reading game in a scene of its own, with the shipped texts and a fresh state.
struct ReadingScene {
    engine::LogCapture quiet;
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* interaction = nullptr;
    AllocationProbe* first = nullptr;
    AllocationProbe* last = nullptr;

    ReadingScene(std::unique_ptr<engine::SceneObject> game, const char* interactionPath) {
        ResetGameGlobals();
        GameState::ResetInstance();
        first = scene.Root().CreateChild("FirstProbe")->AddComponent<AllocationProbe>();
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        DefinitionManager* definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        ContentManifest::Apply(*definitions);
        definitions->Initialize();
        scene.Add(std::move(game));
        last = scene.Root().CreateChild("LastProbe")->AddComponent<AllocationProbe>();
        interaction = scene.Root().Find(interactionPath);
        interaction->SetActive(true);
    }
    // What the game's components allocated in the last frame's update and late-update passes.
    long GameAllocations() const {
        return (last->atUpdate - first->atUpdate) + (last->atLateUpdate - first->atLateUpdate);
    }
    ~ReadingScene() { GameState::ResetInstance(); }
};

// A finger rests at the clouds' centre, nudged a little each frame so it is always moving.
struct MoonRound {
    ReadingScene s{BuildMoonGame(), "MoonGame/MoonGameInteraction"};
    MoonGame* game = s.interaction->GetComponent<MoonGame>();
    int frame = 0;

    MoonRound() {
        s.scene.Input().QueueTouchDown(0, Point());
        s.scene.Step(FRAME);
    }
    engine::Vec2 Point() const { return {375 + 40.0f * static_cast<float>(frame % 7 - 3), 467}; }
    void Step() {
        ++frame;
        // Lift and press again now and then, so each cloud that drifts under it is held.
        if (frame % 90 == 0)
            s.scene.Input().QueueTouchUp(0, Point());
        else if (frame % 90 == 1)
            s.scene.Input().QueueTouchDown(0, Point());
        else
            s.scene.Input().QueueTouchMove(0, Point());
        s.scene.Step(FRAME);
    }
    bool Running() const {
        return game->state == MoonGame::State::ClearClouds || game->state == MoonGame::State::ZoomMoon;
    }
};

// The finger glides from slot to slot up the stalk, as a patient player's would.
struct PlantRound {
    ReadingScene s{BuildPlantReadingGame(), "PlantReadingGame/PlantReadingInteraction"};
    PlantReadingGame* game = s.interaction->GetComponent<PlantReadingGame>();
    engine::Vec2 finger;
    int target = 1;

    PlantRound() {
        s.scene.Step(FRAME);
        finger = Slot(0);
        s.scene.Input().QueueTouchDown(0, finger);
        s.scene.Step(FRAME);
    }
    engine::Vec2 Slot(int i) const { return game->nodes[static_cast<size_t>(i)]->Owner()->Transform().WorldPosition(); }
    void Step() {
        const engine::Vec2 to = Slot(target);
        const engine::Vec2 d = to - finger;
        const float step = 2.0f;
        if (d.Length() <= step) {
            finger = to;
            if (target + 1 < static_cast<int>(game->nodes.size())) ++target;
        } else {
            finger += d * (step / d.Length());
        }
        s.scene.Input().QueueTouchMove(0, finger);
        s.scene.Step(FRAME);
    }
    bool Running() const { return game->state == PlantReadingGame::State::DoReading; }
};

template <class Round>
void Frames(benchmark::State& state) {
    auto round = std::make_unique<Round>();
    long frames = 0, allocated = 0, gameAllocated = 0;
    for (auto _ : state) {
        if (!round->Running()) {
            state.PauseTiming();
            // The old round's fake services go first, so the new round's stay installed.
            round.reset();
            round = std::make_unique<Round>();
            state.ResumeTiming();
        }
        const long before = wenlo::bench::heapAllocations.load();
        round->Step();
        allocated += wenlo::bench::heapAllocations.load() - before;
        gameAllocated += round->s.GameAllocations();
        ++frames;
    }
    const double n = frames ? static_cast<double>(frames) : 1;
    // The engine's frame (its passes over the tree) allocates on its own; the game must not.
    state.counters["allocs/frame"] = static_cast<double>(allocated) / n;
    state.counters["game_allocs/frame"] = static_cast<double>(gameAllocated) / n;
}

void MoonFrame(benchmark::State& state) { Frames<MoonRound>(state); }
BENCHMARK(MoonFrame)->Unit(benchmark::kMicrosecond);
void PlantFrame(benchmark::State& state) { Frames<PlantRound>(state); }
BENCHMARK(PlantFrame)->Unit(benchmark::kMicrosecond);

// Every frame of one round, each in its own callgrind dump.
template <class Round>
int CallgrindRound() {
    Round round;
    int frames = 0;
    while (round.Running() && frames < 20000) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        round.Step();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS;
        ++frames;
    }
    std::printf("%d frames\n", frames);
    return 0;
}

// The frames of one round in which the game's components allocated.
template <class Round>
int AllocationsPerFrame() {
    Round round;
    for (int frame = 0; round.Running() && frame < 20000; ++frame) {
        round.Step();
        if (long n = round.s.GameAllocations()) std::printf("frame %d: the game allocated %ld\n", frame, n);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--allocations")
        return std::string(argv[2]) == "moon" ? AllocationsPerFrame<MoonRound>() : AllocationsPerFrame<PlantRound>();
    if (argc == 3 && std::string(argv[1]) == "--callgrind")
        return std::string(argv[2]) == "moon" ? CallgrindRound<MoonRound>() : CallgrindRound<PlantRound>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
