#pragma once

namespace wenlo {

struct LaunchOptions;

// Runs the game, or the engine's showcase, in a window (off-screen when there is no display).
int RunWindowed(const LaunchOptions& options);

}  // namespace wenlo
