/*
 * Gives each new touch id the smallest number no other id holds: with 0 and 2 taken, the next gets
 * 1.
 */
#include "platform/FingerSlots.h"

#include <algorithm>

namespace wenlo::engine {

int FingerSlots::Slot(int64_t id, bool allocate) {
    auto it = slots_.find(id);
    if (it != slots_.end()) return it->second;
    if (!allocate) return -1;
    int slot = 0;
    while (std::any_of(slots_.begin(), slots_.end(), [&](const auto& f) { return f.second == slot; })) ++slot;
    slots_[id] = slot;
    return slot;
}

}  // namespace wenlo::engine
