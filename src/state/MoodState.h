#pragma once
#include <cstdint>

namespace wenlo {

struct MoodState {
    // Index into the mood definition's parameter sets.
    int32_t currentMoodParameterSet = 0;

    template <class V>
    void Fields(V& v) {
        v("currentMoodParameterSet", currentMoodParameterSet);
    }
};

}  // namespace wenlo
