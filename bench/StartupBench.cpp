// Start-up: the game to its first frame, headless (`--headless --frames 1`) and in a window
// (`--frames 1`), against a bare SDL program that opens a window and presents one cleared frame.
// Each is started as a fresh process several times; the medians are compared.
//
//   StartupBench [GAME] [RUNS]      (default: the wenlo next to the bench folder, 9 runs)
// The windowed lines need a display (run under Xvfb); the headless ones run anywhere.
#include <SDL.h>
#include <spawn.h>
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

// Median wall time of `runs` starts of the command, in milliseconds; negative if it failed.
double MedianMs(const std::vector<std::string>& command, int runs) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<double> times;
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
        if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    std::string game = argc > 1 ? argv[1] : (std::filesystem::path(self).parent_path().parent_path() / "wenlo").string();
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::string data = (std::filesystem::temp_directory_path() / "wenlo-startbench").string();
    std::filesystem::create_directories(data);

    double bare = MedianMs({self, "--bare-window"}, runs);
    double headless = MedianMs({game, "--headless", "--frames", "1", "--data-dir", data, "--seed", "1"}, runs);
    Line("Headless start to the first frame", headless, bare, 1.5);
    double windowed = MedianMs({game, "--frames", "1", "--data-dir", data}, runs);
    Line("Windowed start to the first drawn frame", windowed, bare, 3);
    std::filesystem::remove_all(data);
    return 0;
}
