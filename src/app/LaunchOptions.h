#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace wenlo {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    bool demo = false;
    // The developer's overlay; a Debug build has it always.
    bool debug = false;
    std::string dataDir;
    // UTC start of a fake wall clock that then advances with game time.
    std::string now;
    double utcOffsetHours = 0;
    std::optional<uint32_t> seed;
    long long frames = -1;
    std::string script;
    std::string screenshot;
    std::string contentDir;
    // Headless only: start as the data folder's settings say, so a fresh folder shows the
    // privacy dialog. Without it the runner plays a player who accepted it before.
    bool privacyDialog = false;
};

// Returns false, after printing why, when the arguments are wrong or only help was asked for;
// `exitCode` then says how the program should end.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, int& exitCode);

}  // namespace wenlo
