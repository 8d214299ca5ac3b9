// Start-up: the game to its first frame, headless (`--headless --frames 1`) and in a window
// (`--frames 1`), against a bare SDL program that opens a window and presents one cleared frame.
// Each is started as a fresh process several times; the medians are compared. The same runs
// give each process's peak resident memory, and two longer runs the peak of a room drawn for a
// while (windowed) and of 600 headless frames.
//
//   StartupBench [GAME] [RUNS]      (default: the wenlo next to the bench folder, 9 runs)
// The windowed lines need a display (run under Xvfb); the headless ones run anywhere.
#include <SDL.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

int BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 375, 667, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

struct Runs {
    // Medians; negative when a run failed.
    double ms = -1;
    double peakMb = -1;
};

// `runs` starts of the command: the median wall time in milliseconds and the median peak
// resident memory in MB.
Runs Measure(const std::vector<std::string>& command, int runs) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<double> times, peaks;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
        int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (rc != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {};
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        peaks.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);  // Linux gives kB
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[times.size() / 2], peaks[peaks.size() / 2]};
}

void Line(const char* label, double game, double bare, double goal) {
    if (game < 0 || bare < 0) {
        std::printf("%s: could not run (a window needs a display)\n", label);
        return;
    }
    std::printf("%s: %.1f ms, bare window %.1f ms: %.2f times (goal %.1f)\n", label, game, bare, game / bare, goal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow();
    std::string self = std::filesystem::absolute(argv[0]).string();
    std::string game =
        argc > 1 ? argv[1] : (std::filesystem::path(self).parent_path().parent_path() / "wenlo").string();
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::string data = (std::filesystem::temp_directory_path() / "wenlo-startbench").string();
    std::filesystem::create_directories(data);

    Runs bare = Measure({self, "--bare-window"}, runs);
    Runs headless = Measure({game, "--headless", "--frames", "1", "--data-dir", data, "--seed", "1"}, runs);
    Line("Headless start to the first frame", headless.ms, bare.ms, 1.5);
    Runs windowed = Measure({game, "--frames", "1", "--data-dir", data}, runs);
    Line("Windowed start to the first drawn frame", windowed.ms, bare.ms, 3);

    const int memoryRuns = std::max(1, runs / 3);
    Runs drawn = Measure({game, "--frames", "300", "--data-dir", data}, memoryRuns);
    Runs steps = Measure({game, "--headless", "--frames", "600", "--data-dir", data, "--seed", "1"}, memoryRuns);
    if (drawn.peakMb < 0 || bare.peakMb < 0)
        std::printf("Peak memory, windowed: could not run (a window needs a display)\n");
    else
        std::printf(
            "Peak memory, windowed, the room drawn for 300 frames: %.1f MB, of which a bare window %.1f MB "
            "(goal 100)\n",
            drawn.peakMb, bare.peakMb);
    if (steps.peakMb >= 0) std::printf("Peak memory, headless, 600 frames: %.1f MB (goal 80)\n", steps.peakMb);
    std::filesystem::remove_all(data);
    return 0;
}
