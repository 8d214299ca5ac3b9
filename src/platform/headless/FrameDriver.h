#pragma once
#include <functional>
#include <memory>

#include "platform/Presenter.h"

namespace wenlo::engine {

class Scene;
class FakeClock;

// Steps a scene by fixed frames with no window. The fake wall clock, when there is one,
// advances with game time so that the game sees time pass as it would in a real run.
class FrameDriver {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    FrameDriver(Scene& scene, FakeClock* clock) : scene_(scene), clock_(clock) {}

    void StepFrame(float dt = FRAME_TIME);
    void StepFrames(int count);
    // Whole frames covering at least this many seconds.
    void StepSeconds(double seconds);

    Scene& GetScene() { return scene_; }
    FakeClock* Clock() { return clock_; }

    // Drawing is off until a screenshot needs it; the factory makes the off-screen picture.
    std::function<std::unique_ptr<Presenter>()> presenterFactory;
    Presenter* EnsurePresenter();
    // Frames are drawn only for the screenshots that capture them, unless this asks for every
    // frame (the benches measure drawing that way).
    bool drawEveryFrame = false;
    // Called after every frame, e.g. by the game assembly.
    std::function<void()> afterFrame;

private:
    Scene& scene_;
    FakeClock* clock_;
    std::unique_ptr<Presenter> presenter_;
};

}  // namespace wenlo::engine
