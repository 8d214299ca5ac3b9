// The busiest frames of the books and the bubbles, and the flocking alone at each mood level's
// petal count and at twice and four times the largest:
//   build/bench/BooksBubblesBench               time per frame and heap allocations per frame
//   build/bench/BooksBubblesBench --frames NAME 100 steady frames of one case, instrumented for
//                                               callgrind (bench/books_bubbles_instructions.sh)
// NAME is books, bubbles, or flock-N for the flocking alone with N petals.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "games/handson/books/BooksGame.h"
#include "games/handson/books/BooksGameScene.h"
#include "games/handson/books/LetterController.h"
#include "games/handson/books/LetterSlotController.h"
#include "games/handson/bubbles/BubblesGame.h"
#include "games/handson/bubbles/BubblesGameScene.h"
#include "games/handson/bubbles/BubblesTuning.h"
#include "games/handson/bubbles/FlockingAlgorithm.h"
#include "games/handson/bubbles/Kaleidoscope.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/PointerEventData.h"
#include "state/GameState.h"
#include "support/AllocationCounter.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif


using namespace wenlo;

namespace {

// Simulated seconds per frame. The scene steps, the finger paths and the flock's motion all
// advance by it, so what a frame computes depends on the frame number and never on how fast the
// machine ran the last one.
constexpr float FRAME = 1.0f / 60;

// Parses the config text over the default values; if no text loads, the defaults come back
// unchanged.
BubblesTuning ShippedTuning() {
    BubblesTuning tuning;
    if (OptionalConfigText text = ContentManifest::Load(ContentManifest::BUBBLES_CONFIG))
        BubblesTuning::Parse(*text, tuning);
    return tuning;
}

// A case is a scene brought to its busiest steady state, then stepped a frame at a time.
struct Case {
    // Cases are owned through pointers to this base, so the scene and state clean-up of the
    // derived destructors depends on this being virtual.
    virtual ~Case() = default;
    // Everything done in here is measured, moving the finger included; preparation belongs in the
    // constructors.
    virtual void Frame() = 0;
};

// Twenty letters dealt out and one dragged round the screen.
struct BooksCase : Case {
    engine::FakeServices services;
    engine::LogCapture quiet;
    // Held by pointer so the destructor can end the scene at a chosen moment, ahead of the
    // GameState reset and of the services declared above.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    LetterController* letter = nullptr;
    engine::PointerEventData pointer;
    int frame = 0;

    // GameState is shared by the whole process, so it is reset first to drop what an earlier case
    // left behind.
    BooksCase() {
        GameState::ResetInstance();
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        auto& pack = managers->AddComponent<DefinitionManager>()
                         ->interactionDefinitions.booksGameDefinition.customization.emplace_back();
        // The same phrase goes into all five mood lists, so the text does not depend on which mood
        // is current.
        for (auto* list : {&pack.phraseMoodText.veryGoodMoodText, &pack.phraseMoodText.goodMoodText,
                           &pack.phraseMoodText.neutralMoodText, &pack.phraseMoodText.badMoodText,
                           &pack.phraseMoodText.veryBadMoodText})
            list->push_back("abcdefghijkl mnopqrstuvwx");
        scene->Add(std::move(managers));
        GameState::Instance().RegisterWenloObject("books").uses.resize(60);
        BooksGame* game = scene->Add(BuildBooksGame())->GetComponentInChildren<BooksGame>(true);
        // The id matches the object registered above, and is set before the game is switched on so
        // that activation already finds it.
        game->host->definitionID = "books";
        game->Owner()->SetActive(true);
        for (int i = 0; i < 40; ++i) scene->Step(FRAME);
        // front() needs at least one eligible slot by now. The drag begun here is never ended, so
        // each measured frame only continues it.
        letter = game->eligibleSlots.front()->GetPrimaryTargetLetter();
        letter->OnBeginDrag(pointer);
    }
    ~BooksCase() override {
        // The scene goes first, while the GameState its components were built against is still
        // there. Left to the member destructors, it would go after the reset.
        scene.reset();
        GameState::ResetInstance();
    }
    void Frame() override {
        const float t = static_cast<float>(frame++) * FRAME;
        // An ellipse round (375, 667), starting at (625, 667). The angle grows by 1/60 radian a
        // frame, so one lap takes about 377 frames.
        pointer.position = {375 + 250 * std::cos(t), 667 + 400 * std::sin(t)};
        letter->OnDrag(pointer);
        scene->Step(FRAME);
    }
};

// The very good flock with all its petals out, a finger moving through it.
struct BubblesCase : Case {
    engine::FakeServices services;
    engine::LogCapture quiet;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    BubblesGame* game = nullptr;
    int frame = 0;

    BubblesCase() {
        GameState::ResetInstance();
        GameState::Instance().state.SetMood(95);
        auto managers = std::make_unique<engine::SceneObject>("Managers");
        managers->AddComponent<DefinitionManager>();
        scene->Add(std::move(managers));
        BubblesTuning tuning = ShippedTuning();
        // One long cycle, so every measured frame is a steady one.
        tuning.lifetime = 600;
        game = scene->Add(BuildBubblesGame(tuning))->GetComponentInChildren<BubblesGame>(true);
        game->host->definitionID = "bubbles";
        game->Owner()->SetActive(true);
        // Finger 0 goes down once and is never lifted; the moves queued in Frame carry the same
        // finger number and continue this touch.
        scene->Input().QueueTouchDown(0, {375, 667});
        // Petals divided by the emit rate gives seconds, and dividing by FRAME gives frames,
        // rounded up with ten to spare. For example, 120 petals at 30 a second take 4 seconds, so
        // 240 + 10 = 250 frames.
        const int settle = static_cast<int>(std::ceil(tuning.petalResolutions.veryGoodMoodValue / tuning.emitRate / FRAME)) + 10;
        for (int i = 0; i < settle; ++i) Frame();
    }
    ~BubblesCase() override {
        scene.reset();
        GameState::ResetInstance();
    }
    void Frame() override {
        const float t = static_cast<float>(frame++) * FRAME;
        // The move is queued before the step, so handling the touch is part of the measured frame,
        // unlike the books case, which calls the letter's drag handler directly.
        scene->Input().QueueTouchMove(0, {375 + 200 * std::cos(t), 667 + 200 * std::sin(t)});
        scene->Step(FRAME);
    }
};

// The flocking update alone: one flock of the shipped very good tuning with `count` members
// spread over the first wedge, moved by their forces each frame as the game moves its petals.
struct FlockCase : Case {
    engine::FakeServices services;
    // Only owns the flock's tree. It is never stepped, which keeps the engine's share out of the
    // measurement.
    engine::Scene scene;
    FlockingAlgorithm* flock = nullptr;

    explicit FlockCase(int count) {
        const BubblesTuning tuning = ShippedTuning();
        const BubblesTuning::Flock& setup = tuning.flocks[0];
        auto root = std::make_unique<engine::SceneObject>("Flock");
        flock = root->AddComponent<FlockingAlgorithm>();
        flock->parameters = setup.parameters;
        for (engine::Vec2 c : setup.centres) {
            engine::SceneObject* centre = root->CreateChild("Centre");
            centre->Transform().anchoredPosition = c;
            flock->rotationCentres.push_back(centre);
        }
        scene.Add(std::move(root));
        flock->Reserve(static_cast<size_t>(count));
        const float w = Kaleidoscope::WedgeAngle(tuning.wedges);
        for (int i = 0; i < count; ++i) {
            // Angles cycle through 17 directions inside the wedge while the radius grows from 40
            // to just under 340. With 100 members, number 50 gets 16/17 of the wedge angle (50 %
            // 17 = 16) and radius 40 + 150 = 190.
            const float a = w * static_cast<float>(i % 17) / 17, r = 40 + 300.0f * static_cast<float>(i) / static_cast<float>(count);
            const engine::Vec2 p{r * std::cos(a), r * std::sin(a)};
            flock->CreateIndividual(p, p + engine::Vec2{375, 667}, {});
        }
        for (int i = 0; i < 30; ++i) Frame();
    }
    void Frame() override {
        flock->UpdatePass1();
        // Pass 2 finishes for the whole flock before any member gets pass 3 or moves. In a single
        // loop, early members would take pass 3 before later ones had handed in this frame's
        // position and velocity.
        for (size_t i = 0; i < flock->Count(); ++i) {
            FlockingIndividual& each = flock->GetIndividual(i);
            flock->UpdatePass2(each, each.localPosition, each.position, each.velocity);
        }
        for (size_t i = 0; i < flock->Count(); ++i) {
            FlockingIndividual& each = flock->GetIndividual(i);
            flock->UpdatePass3(each, FRAME);
            // Velocity changes before position, so a force acts within the same frame: from rest,
            // a force of 60 gives velocity 1 and a move of 1/60.
            for (engine::Vec2 f : each.GetForces()) each.velocity += f * FRAME;
            each.localPosition += each.velocity * FRAME;
            each.position += each.velocity * FRAME;
        }
    }
};

std::unique_ptr<Case> MakeCase(const std::string& name) {
    if (name == "books") return std::make_unique<BooksCase>();
    if (name == "bubbles") return std::make_unique<BubblesCase>();
    // The number starts after the six characters of the prefix, so flock-120 gives 120; text that
    // is no number gives 0, an empty flock.
    if (name.rfind("flock-", 0) == 0) return std::make_unique<FlockCase>(std::atoi(name.c_str() + 6));
    return nullptr;
}

void Measure(benchmark::State& state, const std::string& name) {
    // Built and settled before the timed loop. The library may call this function several times
    // while choosing an iteration count, and each call starts from a fresh case.
    std::unique_ptr<Case> c = MakeCase(name);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = wenlo::bench::heapAllocations.load();
        c->Frame();
        allocations += wenlo::bench::heapAllocations.load() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

void RegisterCases() {
    benchmark::RegisterBenchmark("BooksDragFrame", [](benchmark::State& s) { Measure(s, "books"); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BubblesTouchedFrame", [](benchmark::State& s) { Measure(s, "bubbles"); })
        ->Unit(benchmark::kMicrosecond);
    const BubblesTuning tuning = ShippedTuning();
    const int most = tuning.MostPetals();
    for (int count : {tuning.petalResolutions.veryBadMoodValue, tuning.petalResolutions.badMoodValue,
                      tuning.petalResolutions.neutralMoodValue, tuning.petalResolutions.goodMoodValue,
                      tuning.petalResolutions.veryGoodMoodValue, 2 * most, 4 * most}) {
        // The lambda below copies this name, because it runs long after the loop's string is gone.
        const std::string name = "flock-" + std::to_string(count);
        benchmark::RegisterBenchmark(("Flocking/" + std::to_string(count)).c_str(),
                                     [name](benchmark::State& s) { Measure(s, name); })
            ->Unit(benchmark::kMicrosecond);
    }
}

// 100 frames with callgrind's instrumentation on; prints the allocations they made.
int InstrumentedFrames(const std::string& name) {
    // Building comes before instrumentation starts and teardown after it stops, so callgrind sees
    // neither the settling frames nor the clean-up.
    std::unique_ptr<Case> c = MakeCase(name);
    if (!c) {
        std::fprintf(stderr, "unknown case %s\n", name.c_str());
        return 1;
    }
    constexpr int FRAMES = 100;
    const long long before = wenlo::bench::heapAllocations.load();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < FRAMES; ++i) c->Frame();
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%s: %d frames, %.2f allocations per frame\n", name.c_str(), FRAMES,
                static_cast<double>(wenlo::bench::heapAllocations.load() - before) / FRAMES);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before the benchmark library sees the arguments; other command lines go on to its
    // own flag parsing.
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) return InstrumentedFrames(argv[2]);
    RegisterCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
