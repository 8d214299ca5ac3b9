#pragma once
#include <cstdint>

namespace wenlo::engine {

// The current scene's clocks. Game time is in seconds and advances by the frame time; headless
// runs step it by hand, so nothing here reads the wall clock.
struct FrameTime {
    float deltaTime = 0;
    double time = 0;
    float realDeltaTime = 0;
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
};

class Time {
public:
    static float DeltaTime();
    static double GameTime();
    static double RealTime();
    static int64_t FrameCount();
};

}  // namespace wenlo::engine
