#pragma once
#include <cstdint>
#include <map>

namespace wenlo::engine {

// Numbers the fingers on a touch screen as phones do: a new finger takes the smallest free
// number, which stays its own until it lifts. The backends map their touch ids through it.
class FingerSlots {
public:
    // The finger's number; -1 for an unknown finger unless `allocate`.
    int Slot(int64_t id, bool allocate);
    void Release(int64_t id) { slots_.erase(id); }

private:
    std::map<int64_t, int> slots_;
};

}  // namespace wenlo::engine
