// The mini-games' busiest moments on the whole game scene, logic only (no drawing): a burning
// candle turning with the phone and taking its care loops, and the altar with nine things
// falling while one is dragged. Reports time per frame and the heap allocations of the worst
// steady frame.
//
// Instructions per frame: run `valgrind --tool=callgrind build/bench/MiniGameBench
// --callgrind-frames candle|altar`; each measured frame is dumped on its own after a first dump
// of the start-up, and bench/callgrind_frames.sh prints the largest.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "altar/AltarGame.h"
#include "altar/AltarThingController.h"
#include "app/GameScene.h"
#include "care/WenloObjectController.h"
#include "games/calm/candle/CandleGame.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/PointerEventData.h"
#include "state/GameStateManager.h"
#include "support/ShippedTutorials.h"
#include "support/AllocationCounter.h"

// Counting operator new: the replacement pairs malloc with free, which GCC cannot see across
// the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"


using namespace wenlo;
using namespace wenlo::engine;

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr const char* NOW = "2026-03-01T10:00:00Z";

// The game scene on fake services, from a save with every tutorial seen and, for the altar,
// twelve finds of which nine stand on the shelf.
struct GameOnFakes {
    FakeServices services;
    LogCapture quiet;
    Scene scene;

    explicit GameOnFakes(bool withAltar) {
        DateTime now;
        DateTime::TryParseIso(NOW, now);
        services.clock.SetUtcNow(now);
        nlohmann::json save = {
            {"ver", 13},
            {"state", {{"ver", 2}, {"mood", 40}, {"lastTimePlayedUtc", now.Ticks() - DateTime::FILE_TIME_EPOCH_TICKS}}},
            {"tutorialState", {{"ver", 1}, {"tutorialsDone", test::ShippedTutorialIds()}}},
        };
        if (withAltar) {
            nlohmann::json things = nlohmann::json::array();
            const char* ids[] = {"Altar_Acorn", "Altar_Button", "Altar_Feather", "Altar_Key", "Altar_Pebble",
                                 "Altar_Ribbon", "Altar_Shell", "Altar_PressedFlower", "Altar_Moonstone_Full",
                                 "Altar_Moonstone_New", "Altar_Key", "Altar_Shell"};
            for (int i = 0; i < 12; ++i)
                things.push_back({{"definitionID", ids[i]}, {"onAltar", i < 9}, {"x", -280 + 70 * i % 560},
                                  {"y", 300 + 9 * i}, {"siblingIndex", -1}});
            save["state"]["altarState"] = {{"altarThings", things}};
            save["progressionState"] = {
                {"ver", 1},
                {"altarState",
                 {{"ID", "AltarProgression"}, {"wenloObjects", {{{"wenloObject", "Altar Button"}, {"needsFeedback", false}}}}}}};
        }
        services.files.WriteAllText(GameStateManager::JSON_DATA_FILE, save.dump());
        BuildGameScene(scene);
        Wait(4);
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) Step();
    }
    void Step() {
        services.clock.AdvanceSeconds(FRAME);
        scene.Step(FRAME);
    }
    void Tap(const char* careObject) {
        SceneObject* object = scene.FindObject(careObject, true);
        if (object) object->GetComponent<WenloObjectController>()->OnButtonClicked();
        Wait(1);
    }
};

// A lit candle on a tilted phone, well into its burn.
void LightCandle(GameOnFakes& game) {
    game.Tap("Candle Button");
    if (auto* candle = game.scene.FindObject("CandleInteraction", true)->GetComponent<CandleGame>())
        candle->OnInteractWithCandle();
    game.services.sensors.acceleration = {0.5f, -0.87f, 0};
    game.Wait(2);
}

// The altar just opened, its things falling, one of them dragged about.
AltarThingController* OpenAltar(GameOnFakes& game) {
    game.Tap("Altar Button");
    auto* altar = game.scene.FindObject("AltarInteraction", true)->GetComponent<AltarGame>();
    AltarThingController* thing = altar->spawnedThings.front();
    PointerEventData data;
    data.position = {200, 500};
    thing->OnBeginDrag(data);
    return thing;
}

// Steps `frames` frames and reports the worst frame's allocations.
void Measure(benchmark::State& state, GameOnFakes& game, AltarThingController* dragged) {
    long long worst = 0, fewest = -1;
    int frame = 0;
    for (auto _ : state) {
        if (dragged) {
            PointerEventData data;
            data.position = {200.f + static_cast<float>(frame % 120) * 3, 500};
            dragged->OnDrag(data);
        }
        const long long before = wenlo::bench::heapAllocations.load();
        game.Step();
        const long long made = wenlo::bench::heapAllocations.load() - before;
        worst = std::max(worst, made);
        fewest = fewest < 0 ? made : std::min(fewest, made);
        ++frame;
    }
    state.counters["worst_frame_allocations"] = static_cast<double>(worst);
    state.counters["fewest_frame_allocations"] = static_cast<double>(fewest);
}

void CandleBurning(benchmark::State& state) {
    GameOnFakes game(false);
    LightCandle(game);
    Measure(state, game, nullptr);
}
// Over ten seconds, so a care loop falls inside.
BENCHMARK(CandleBurning)->Iterations(700)->Unit(benchmark::kMicrosecond);

void AltarFallingAndDragging(benchmark::State& state) {
    GameOnFakes game(true);
    AltarThingController* dragged = OpenAltar(game);
    Measure(state, game, dragged);
}
BENCHMARK(AltarFallingAndDragging)->Iterations(240)->Unit(benchmark::kMicrosecond);

// Under callgrind: each of the frames is dumped on its own.
int CallgrindFrames(const std::string& which) {
    const bool altar = which == "altar";
    GameOnFakes game(altar);
    AltarThingController* dragged = altar ? OpenAltar(game) : nullptr;
    if (!altar) LightCandle(game);
    const int frames = altar ? 120 : 660;
    // The first dump carries the start-up; the measured frames follow it.
    CALLGRIND_DUMP_STATS_AT("start-up");
    for (int i = 0; i < frames; ++i) {
        if (dragged) {
            PointerEventData data;
            data.position = {200.f + static_cast<float>(i) * 3, 500};
            dragged->OnDrag(data);
        }
        CALLGRIND_ZERO_STATS;
        game.Step();
        CALLGRIND_DUMP_STATS_AT("frame");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--callgrind-frames") == 0) return CallgrindFrames(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
