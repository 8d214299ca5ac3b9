// What a steady frame of the idle bedroom costs: heap allocations per frame (counted by the
// replaced global operator new below), with and without drawing, and, run under callgrind
// through bench/idle-room-callgrind.sh, the instructions of the logic alone.
//
//   IdleRoomBench [--frames N] [--draw] [--objects N] [--particles N] [--colliders N] [--comfort]
//
// --comfort plays with the largest text size and higher contrast on.
//
// The room is the one the screenshots show: a save some days in, every introduction done, the
// welcome-back line closed, then ten seconds of nothing.
#include <valgrind/callgrind.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "BenchRoom.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/headless/FrameDriver.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/sdl/OffscreenPresenter.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextScale.h"
#include "support/AllocationCounter.h"


using namespace wenlo;
using namespace wenlo::engine;

namespace {

// Extra load for the scaling table: plain pictures, a particle system with this many, and
// small trigger boxes scattered over the canvas.
void AddLoad(Scene& scene, int objects, int particles, int colliders) {
    SceneObject* holder = scene.Root().CreateChild("BenchLoad");
    for (int i = 0; i < colliders; ++i) {
        SceneObject* o = holder->CreateChild("BenchCollider");
        o->Transform().anchorMin = o->Transform().anchorMax = {0, 0};
        o->Transform().anchoredPosition = {static_cast<float>((i * 37) % 750), static_cast<float>((i * 91) % 1334)};
        o->AddComponent<BoxCollider2D>()->size = {20, 20};
    }
    for (int i = 0; i < objects; ++i) {
        SceneObject* o = holder->CreateChild("BenchObject");
        o->AddComponent<Image>()->raycastTarget = false;
        o->Transform().sizeDelta = {4, 4};
    }
    if (particles > 0) {
        auto* p = holder->CreateChild("BenchParticles")->AddComponent<ParticleSystem>();
        p->maxParticles = particles;
        p->startLifetime = MinMaxFloat{1000};
        p->rateOverTime = MinMaxFloat{static_cast<float>(particles)};
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600, objects = 0, particles = 0, colliders = 0;
    bool draw = false, comfort = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--draw") draw = true;
        else if (a == "--comfort") comfort = true;
        else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--objects" && i + 1 < argc) objects = std::atoi(argv[++i]);
        else if (a == "--particles" && i + 1 < argc) particles = std::atoi(argv[++i]);
        else if (a == "--colliders" && i + 1 < argc) colliders = std::atoi(argv[++i]);
    }
    LogCapture quiet;
    FakeServices services;
    bench::PrepareRoomSave(services);

    long long perFrame = 0;
    {
        Scene scene;
        FrameDriver driver(scene, &services.clock);
        if (draw) driver.presenterFactory = [] { return CreateOffscreenPresenter(750, 1334, WENLO_ASSET_DIR); };
        driver.drawEveryFrame = draw;
        if (draw) driver.EnsurePresenter();
        bench::SettleRoom(scene, driver, draw ? 1 : 10);
        AddLoad(scene, objects, particles, colliders);
        if (comfort) {
            TextScale::SetFactor(1.5f);
            Contrast::SetHigh(true);
        }
        driver.StepFrames(60);

        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
        long long before = wenlo::bench::heapAllocations.load();
        driver.StepFrames(frames);
        perFrame = wenlo::bench::heapAllocations.load() - before;
        CALLGRIND_DUMP_STATS_AT("idle room frames");
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    std::printf("%d idle room frames%s%s: %lld heap allocations, %.2f per frame (goal 0)\n", frames,
                draw ? " drawn" : "", comfort ? " (larger text, higher contrast)" : "", perFrame,
                static_cast<double>(perFrame) / frames);
    return 0;
}
