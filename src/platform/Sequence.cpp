#include "platform/Sequence.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace wenlo::engine {

namespace {
const FrameTime& Now() {
    static const FrameTime none{};
    Scene* s = Scene::Current();
    return s ? s->Time() : none;
}
}  // namespace

void Sequence::promise_type::unhandled_exception() {
    // Nothing may escape into the frame loop; the sequence simply ends.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("A timed sequence failed: ") + e.what());
    } catch (...) {
        LogError("A timed sequence failed");
    }
}

bool Sequence::ChildAwaiter::await_ready() {
    if (!child) return true;
    child.resume();
    // Run the child's own first child chain: it began inside resume() and is still waiting.
    return child.done();
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::WaitKind::Frame;
    p.waitFrame = Now().frameCount;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::WaitKind::Seconds;
    p.waitFrame = Now().frameCount;
    p.waitUntil = Now().time + seconds;
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::WaitKind::RealSeconds;
    p.waitFrame = Now().frameCount;
    p.waitUntil = Now().realtimeSinceStartup + seconds;
}

void EndOfFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::WaitKind::EndOfFrame;
    Scene* s = Scene::Current();
    bool inEndPhase = s && s->Sequences().CurrentPhase() == SequenceScheduler::Phase::EndOfFrame;
    // Asked for during the end of a frame, it means the end of the next one.
    p.waitFrame = Now().frameCount + (inEndPhase ? 1 : 0);
}

void WaitUntil::await_suspend(Sequence::Handle h) {
    auto& p = h.promise();
    p.wait = Sequence::WaitKind::Until;
    p.waitFrame = Now().frameCount;
    p.condition = std::move(condition);
}

}  // namespace wenlo::engine
