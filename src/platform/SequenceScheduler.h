#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Sequence.h"

namespace wenlo::engine {

class Component;

// Runs the scene's timed sequences. Normal waits resume after Update, end-of-frame waits after
// drawing; a sequence never resumes in the frame in which it began a normal wait.
class SequenceScheduler {
public:
    enum class Phase { Normal, EndOfFrame };

    ~SequenceScheduler();

    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(SequenceHandle handle) const;
    size_t RunningCount() const;

    void Tick(Phase phase);
    Phase CurrentPhase() const { return phase_; }

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Sequence::Handle handle;
        bool running = false;
        bool dead = false;
    };

    // Resumes the innermost waiting coroutine if its wait is over; true when h has finished.
    bool Advance(Sequence::Handle h);
    bool WaitIsOver(Sequence::promise_type& p) const;
    void Resume(Entry& e);
    void Kill(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spare_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    Phase phase_ = Phase::Normal;
};

}  // namespace wenlo::engine
