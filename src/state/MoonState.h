#pragma once
#include <cstdint>

namespace wenlo {

struct MoonState {
    // The last completed reveal; 0 counts as very long ago.
    int64_t lastRevealTimeUtc = 0;

    template <class V>
    void Fields(V& v) {
        v("lastRevealTimeUtc", lastRevealTimeUtc);
    }
};

}  // namespace wenlo
