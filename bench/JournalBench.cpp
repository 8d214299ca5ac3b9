// The journal's busiest steady frames, logic only: a prompt card carried over the open page
// with the sticky note following it, and a sticker dragged about the cover. Reports heap
// allocations per frame; instructions per frame come from callgrind, collecting only inside
// JournalBenchFrame:
//   valgrind --tool=callgrind '--toggle-collect=*JournalBenchFrame*' build/bench/JournalBench
//       --benchmark_filter=CarryPrompt --benchmark_min_time=0.01
// and divide the collected instructions by the iterations run (about 80 thousand per frame
// carrying a prompt, 55 thousand dragging a sticker).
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
#include "journal/JournalCover.h"
#include "journal/JournalGame.h"
#include "journal/JournalGameScene.h"
#include "journal/JournalStickerController.h"
#include "journal/PromptController.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"


using namespace wenlo;

namespace {

constexpr float FRAME = 1.0f / 60;

// The shipped journal in a small room: definitions from the content folder, the game flow and
// the care managers, the journal care object, and its game opened and faded in.
struct JournalScene {
    engine::LogCapture quiet;
    engine::FakeServices services;
    engine::Scene scene;
    JournalGame* game = nullptr;

    JournalScene() {
        GameState::ResetInstance();
        GameState::Instance().FirstInit();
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
            if (d.ID == "journal") d.miniGameTemplate = [] { return BuildJournalGame(); };
        scene.Add(std::move(root));
        definitions->Initialize();
        // A returning player: no tutorial holds the game up.
        TutorialState& tutorials = GameState::Instance().tutorialState;
        tutorials.AddToDoneList(definitions->wenloDefinition.tutorial.tutorialID);
        for (const auto& d : definitions->wenloObjects) {
            const ConfigValues& c = d.configValues;
            for (const Tutorial* t :
                 {&c.introductionTutorial, &c.interactionTutorial, &c.midInteractionTutorial, &c.postInteractionTutorial})
                tutorials.AddToDoneList(t->tutorialID);
        }
        engine::SceneObject* book =
            scene.Add(BuildWenloObject("Journal Button", "journal", {0, 0}, {120, 120}, engine::Color::White()));
        scene.Step(FRAME);
        book->GetComponent<engine::Button>()->Press();
        for (int i = 0; i < 90; ++i) scene.Step(FRAME);
        for (auto& d : definitions->wenloObjects)
            if (d.miniGame) game = d.miniGame->GetComponentInChildren<JournalGame>(true);
    }
};

__attribute__((noinline)) void JournalBenchFrame(engine::Scene& scene) { scene.Step(FRAME); }

engine::Vec2 Circling(int frame) {
    return {375 + 150 * ((frame / 60) % 2 ? 1.0f : -1.0f), 600 + static_cast<float>(frame % 60) * 3};
}

void CarryPrompt(benchmark::State& state) {
    JournalScene s;
    s.game->OnJournalOpen();
    for (int i = 0; i < 90; ++i) s.scene.Step(FRAME);
    PromptController* card = s.game->prompts.front();
    engine::PointerEventData pointer;
    pointer.position = {200, 1000};
    card->OnBeginDrag(pointer);
    int frame = 0;
    long before = 0;
    for (auto _ : state) {
        pointer.position = Circling(frame++);
        card->OnDrag(pointer);
        before = wenlo::bench::heapAllocations.load();
        JournalBenchFrame(s.scene);
        state.counters["allocations"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before);
    }
    state.counters["state"] = static_cast<double>(s.game->state);
}
BENCHMARK(CarryPrompt)->Unit(benchmark::kMicrosecond);

void DragSticker(benchmark::State& state) {
    JournalScene s;
    JournalStickerController* sticker = s.game->cover->loadedStickers.begin()->second;
    engine::PointerEventData pointer;
    pointer.position = {375, 667};
    sticker->OnBeginDrag(pointer);
    int frame = 0;
    long before = 0;
    for (auto _ : state) {
        pointer.position = Circling(frame++);
        sticker->OnDrag(pointer);
        before = wenlo::bench::heapAllocations.load();
        JournalBenchFrame(s.scene);
        state.counters["allocations"] = static_cast<double>(wenlo::bench::heapAllocations.load() - before);
    }
    state.counters["stickers"] = static_cast<double>(s.game->cover->loadedStickers.size());
}
BENCHMARK(DragSticker)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
