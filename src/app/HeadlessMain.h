#pragma once

namespace wenlo {

struct LaunchOptions;

// Runs the game with no window: for scripts, tests and reproducible bug reports.
int RunHeadless(const LaunchOptions& options);

}  // namespace wenlo
