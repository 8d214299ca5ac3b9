#include "platform/Sequence.h"

#include <array>
#include <exception>
#include <vector>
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

namespace {
// Free frames by size, in steps of 64 bytes up to 4 kB; bigger ones go straight to the heap.
// Sequences live on the thread that runs the frame, but a pool per thread keeps any other safe.
constexpr std::size_t FRAME_STEP = 64, FRAME_SIZES = 64;
using FreeFrames = std::array<std::vector<void*>, FRAME_SIZES>;
// Never destroyed: a sequence may end while the program's statics are going away.
FreeFrames& Pool() {
    thread_local FreeFrames* pool = new FreeFrames;
    return *pool;
}

std::size_t FrameSlot(std::size_t size) { return (size + FRAME_STEP - 1) / FRAME_STEP; }
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    std::size_t slot = FrameSlot(size);
    if (slot >= FRAME_SIZES) return ::operator new(size);
    auto& free = Pool()[slot];
    if (free.empty()) return ::operator new(slot * FRAME_STEP);
    void* frame = free.back();
    free.pop_back();
    return frame;
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    std::size_t slot = FrameSlot(size);
    if (slot >= FRAME_SIZES) {
        ::operator delete(frame);
        return;
    }
    try {
        Pool()[slot].push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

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
