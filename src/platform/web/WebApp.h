#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wenlo::engine {
class Clock;
class Scene;
}  // namespace wenlo::engine

namespace wenlo::engine::web {

struct WebOptions {
    // Packed with the page.
    std::string assetFolder = "/assets";
    // Backed by IndexedDB.
    std::string dataDir = "/data";
    // Not owned; null uses the system clock.
    Clock* clock = nullptr;
    std::optional<uint32_t> seed;
    // Steps of exactly 1/60 s, so a run comes out as the desktop's screenshot run does.
    bool fixedSteps = false;
    // Stops the frames after this many; 0 runs on.
    int maxFrames = 0;
    // The bars beside the canvas on screens of another shape, best the page's own background.
    float letterbox[3] = {0, 0, 0};
};

// The page's game loop on the canvas "#canvas": mounts the save folder from IndexedDB, then
// installs the services, WebGL 2, sound and input, builds the scene with `buildScene` and runs
// one frame per animation frame: `perFrame(dt)`, the scene's frame, drawing at the device's
// pixel ratio. A hidden page counts as the application going to the background.
// Returns at once; the browser keeps the program running.
void RunWeb(const WebOptions& options, std::function<void(Scene&)> buildScene,
            std::function<void(float dt)> perFrame = {});

}  // namespace wenlo::engine::web
