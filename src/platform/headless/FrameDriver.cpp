/*
 * Runs a scene frame by frame without a window: the clock moves first, then the scene steps and
 * may draw, then afterFrame runs.
 */
#include "platform/headless/FrameDriver.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/fakes/FakeClock.h"

namespace wenlo::engine {

void FrameDriver::StepFrame(float dt) {
    if (clock_) clock_->AdvanceSeconds(dt);
    // Null until EnsurePresenter has made one, so drawEveryFrame alone draws nothing.
    Presenter* p = drawEveryFrame ? presenter_.get() : nullptr;
    scene_.Step(dt, dt, [this, p] {
        if (p) p->Draw(scene_);
    });
    if (afterFrame) afterFrame();
}

void FrameDriver::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

void FrameDriver::StepSeconds(double seconds) {
    // The small subtraction keeps rounding error from adding a frame to a whole multiple; 0.02 s
    // is about 1.2 frames and gives 2.
    int frames = static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-6));
    StepFrames(frames);
}

Presenter* FrameDriver::EnsurePresenter() {
    if (!presenter_ && presenterFactory) presenter_ = presenterFactory();
    return presenter_.get();
}

}  // namespace wenlo::engine
