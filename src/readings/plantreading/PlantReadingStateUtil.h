#pragma once
#include <cstdint>

#include "state/PlantReadingState.h"

namespace wenlo {

// The stored readings of the yes/no plant.
class PlantReadingStateUtil {
public:
    // A reading is shown again for this long, in 100-ns ticks (30 minutes).
    static constexpr int64_t READING_TICKS = 30LL * 60 * 10000000;
    // Nothing reads older readings; the save keeps only these many.
    static constexpr size_t MAX_READINGS = 50;

    // The oldest reading younger than 30 minutes, or null. A reading stamped in the future (the
    // clock was set back) is not a recent one.
    static const PlantReadingState::PlantReading* CheckCurrentReading();
    static const PlantReadingState::PlantReading* CheckCurrentReading(const PlantReadingState& state, int64_t nowUtc);
    // Appends the reading and drops the oldest ones beyond the limit; returns the stored copy.
    static const PlantReadingState::PlantReading& StoreReading(PlantReadingState& state,
                                                               PlantReadingState::PlantReading reading);
};

}  // namespace wenlo
