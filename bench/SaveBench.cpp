// What one save and one load of the player's state cost: the game's save (text, backup, durable
// write) against a raw write and fsync of the same bytes, and the load of the same text (parse and
// fill of a fresh state) against simdjson's DOM parse of it. With
// --years 10 the journal holds a page a day for ten years.
//
//   SaveBench [--years N] [google benchmark flags]
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "RatioReporter.h"
#include "app/GameScene.h"
#include "platform/LocalFileSystem.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/fakes/FakeServices.h"
#include "platform/headless/FrameDriver.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

using namespace wenlo;
using namespace wenlo::engine;

namespace {

std::string g_folder;
std::string g_text;

void Save(benchmark::State& state) {
    GameStateManager* manager = GameStateManager::Instance();
    for (auto _ : state) manager->SaveGame();
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void RawWriteAndSync(benchmark::State& state) {
    std::string path = g_folder + "/raw.dat";
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (::write(fd, g_text.data(), g_text.size()) != static_cast<ssize_t>(g_text.size())) std::abort();
        ::fsync(fd);
        ::close(fd);
    }
}
BENCHMARK(RawWriteAndSync)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void Load(benchmark::State& state) {
    for (auto _ : state) {
        GameState loaded;
        std::string error;
        if (GameStateManager::TryDeserializeStateFromJson(g_text, loaded, error) != GameStateDeserializeResult::Success)
            std::abort();
    }
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

// The baseline of the parse: simdjson's DOM of the same text, its parser kept between runs.
void SimdjsonDom(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(g_text.data(), g_text.size()).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(SimdjsonDom)->Unit(benchmark::kMicrosecond);

// The parts of a save and a load: the text alone, and the empty state a load fills.
void SaveText(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        GameState::Instance().WriteJson(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(SaveText)->Unit(benchmark::kMicrosecond);

void SaveFileWrite(benchmark::State& state) {
    FileSystem* files = Services::Current().fileSystem;
    for (auto _ : state)
        if (!files->WriteKeepingPrevious(GameStateManager::JSON_DATA_FILE, GameStateManager::JSON_BACKUP_FILE, g_text))
            std::abort();
}
BENCHMARK(SaveFileWrite)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void NewState(benchmark::State& state) {
    for (auto _ : state) {
        GameState fresh;
        benchmark::DoNotOptimize(fresh);
    }
}
BENCHMARK(NewState)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    int years = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--years") == 0) {
            years = std::atoi(argv[i + 1]);
            for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    benchmark::Initialize(&argc, argv);
    LogCapture quiet;
    char pattern[] = "/tmp/wenlo-savebench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    g_folder = pattern;
    LocalFileSystem files(g_folder);
    FakeServices services;
    services.UseFileSystem(&files);
    {
        Scene scene;
        BuildGameScene(scene);
        FrameDriver driver(scene, &services.clock);
        driver.StepFrames(60);
        auto& journal = GameState::Instance().state.journalState;
        for (int day = 0; day < years * 365; ++day) {
            auto page = std::make_shared<JournalState::JournalPage>();
            page->timeUtc = 638000000000000000LL + day * 864000000000LL;
            page->prompt = "What made you smile today?";
            page->entry = "A quiet walk, the smell of rain, and tea with a friend who listened.";
            journal.pages.push_back(page);
        }
        g_text = GameState::Instance().ToJson();
        std::printf("save text: %zu bytes, %zu journal pages\n", g_text.size(), journal.pages.size());
        if (std::getenv("WENLO_SAVEBENCH_PRINT")) std::printf("%s\n", g_text.c_str());
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        auto& s = reporter.seconds;
        if (s.count("Save") && s.count("RawWriteAndSync"))
            std::printf("One save %.0f us, raw write+fsync %.0f us: %.2f times (goal 2)\n", s["Save"] * 1e6,
                        s["RawWriteAndSync"] * 1e6, s["Save"] / s["RawWriteAndSync"]);
        if (s.count("Load") && s.count("SimdjsonDom"))
            std::printf("One parse %.1f us, simdjson's DOM %.1f us: %.2f times (goal 3)\n", s["Load"] * 1e6,
                        s["SimdjsonDom"] * 1e6, s["Load"] / s["SimdjsonDom"]);
    }
    std::filesystem::remove_all(g_folder);
    benchmark::Shutdown();
    return 0;
}
