/*
 * Answers clock queries from the current scene's frame time, looked up afresh on each call;
 * without a scene the clocks read zero.
 */
#include "platform/Time.h"

#include "platform/Scene.h"

namespace wenlo::engine {

namespace {
FrameTime Current() {
    Scene* s = Scene::Current();
    return s ? s->Time() : FrameTime{};
}
}  // namespace

float Time::DeltaTime() { return Current().deltaTime; }
double Time::GameTime() { return Current().time; }
double Time::RealTime() { return Current().realtimeSinceStartup; }
int64_t Time::FrameCount() { return Current().frameCount; }

}  // namespace wenlo::engine
