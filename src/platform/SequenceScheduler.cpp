/*
 * Drives coroutines frame by frame: starting one runs it at once to its first wait, and a tick
 * then resumes those whose wait is over, innermost child first. Stopping only marks an entry that
 * is in the middle of running, and the code that resumed it destroys the coroutine afterwards. A
 * depth counter shared by ticks and first runs holds back the removal of dead entries, so that
 * positions in the list stay good while sequences start or stop others.
 */
#include "platform/SequenceScheduler.h"

#include <algorithm>

#include "platform/Scene.h"

namespace wenlo::engine {

SequenceScheduler::~SequenceScheduler() {
    // Destroying the outermost coroutine also frees the chain it awaits, since each promise
    // destroys its child.
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.Valid()) return {};
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        *entry = Entry{};
    }
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = sequence.Release();
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    Resume(*e);
    SequenceHandle handle{e->id};
    // A sequence that finished or was stopped during its first run yields the empty handle.
    if (e->dead) return {};
    return handle;
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    if (!handle) return false;
    for (auto& e : entries_)
        if (e->id == handle.id) return !e->dead;
    return false;
}

size_t SequenceScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

void SequenceScheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // A coroutine cannot be destroyed while it runs; Resume cleans up after it returns.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (!handle) return;
    for (auto& e : entries_)
        if (e->id == handle.id) Kill(*e);
    Compact();
}

void SequenceScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (!owner || e->owner == owner) Kill(*e);
    Compact();
}

bool SequenceScheduler::WaitIsOver(Sequence::promise_type& p) const {
    const Scene* s = Scene::Current();
    FrameTime t = s ? s->Time() : FrameTime{};
    if (p.wait == Sequence::WaitKind::EndOfFrame) return phase_ == Phase::EndOfFrame && t.frameCount >= p.waitFrame;
    if (phase_ != Phase::Normal) return false;
    // A normal wait begun in frame 10 is refused until frame 11, even if its time is already up.
    if (p.wait != Sequence::WaitKind::None && t.frameCount <= p.waitFrame) return false;
    switch (p.wait) {
        case Sequence::WaitKind::None:
        case Sequence::WaitKind::Frame: return true;
        // The small tolerance keeps rounding in the summed times from costing an extra frame.
        case Sequence::WaitKind::Seconds: return t.time >= p.waitUntil - 1e-9;
        case Sequence::WaitKind::RealSeconds: return t.realtimeSinceStartup >= p.waitUntil - 1e-9;
        case Sequence::WaitKind::Until: return !p.condition || p.condition();
        case Sequence::WaitKind::EndOfFrame: return false;
    }
    return true;
}

bool SequenceScheduler::Advance(Sequence::Handle h) {
    auto& p = h.promise();
    // While a child is waiting, its wait counts and not the parent's; once the child finishes, the
    // parent goes on in the same tick.
    if (p.child) {
        if (!Advance(p.child)) return false;
        p.child.destroy();
        p.child = {};
    } else if (!WaitIsOver(p)) {
        return false;
    }
    // Cleared before resuming, since the coroutine sets its next wait while it runs.
    p.wait = Sequence::WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return h.done();
}

void SequenceScheduler::Resume(Entry& e) {
    if (e.dead || !e.handle) return;
    e.running = true;
    ++depth_;
    bool done;
    if (e.handle.promise().wait == Sequence::WaitKind::None && !e.handle.promise().child) {
        // First run, straight away.
        e.handle.resume();
        done = e.handle.done();
    } else {
        done = Advance(e.handle);
    }
    --depth_;
    e.running = false;
    if (done || e.dead) {
        e.dead = true;
        if (e.handle) e.handle.destroy();
        e.handle = {};
    }
}

void SequenceScheduler::Tick(Phase phase) {
    phase_ = phase;
    ++depth_;
    // Entries started during the tick are appended; they began their first wait just now.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Entries are heap objects, so this reference survives the list growing when the sequence
        // starts another.
        Entry& e = *entries_[i];
        if (e.dead || e.running) continue;
        e.running = true;
        bool done = Advance(e.handle);
        e.running = false;
        if (done || e.dead) {
            e.dead = true;
            if (e.handle) e.handle.destroy();
            e.handle = {};
        }
    }
    --depth_;
    Compact();
    // An end-of-frame wait begun in the other phase is put off to the next frame, so the phase
    // must not linger.
    phase_ = Phase::Normal;
}

void SequenceScheduler::Compact() {
    if (depth_ > 0) return;
    // Finished entries are kept for the next sequences rather than freed.
    size_t kept = 0;
    for (auto& e : entries_) {
        if (e->dead && !e->running) spare_.push_back(std::move(e));
        else entries_[kept++] = std::move(e);
    }
    entries_.resize(kept);
}

}  // namespace wenlo::engine
