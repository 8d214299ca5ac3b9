#include "readings/plantreading/PlantReadingStateUtil.h"

#include "care/WenloUtil.h"
#include "state/GameState.h"

namespace wenlo {

const PlantReadingState::PlantReading* PlantReadingStateUtil::CheckCurrentReading() {
    return CheckCurrentReading(GameState::Instance().state.plantReadingState, WenloUtil::UtcTimeNow());
}

const PlantReadingState::PlantReading* PlantReadingStateUtil::CheckCurrentReading(const PlantReadingState& state,
                                                                                  int64_t nowUtc) {
    // Newest first, stopping at the first old one: readings are stored in time order, so the
    // cost stays that of the recent few however long the list is.
    const PlantReadingState::PlantReading* found = nullptr;
    for (auto it = state.plantReadings.rbegin(); it != state.plantReadings.rend(); ++it) {
        const int64_t age = nowUtc - it->timeUtc;
        if (age >= READING_TICKS) break;
        if (age >= 0) found = &*it;
    }
    return found;
}

const PlantReadingState::PlantReading& PlantReadingStateUtil::StoreReading(PlantReadingState& state,
                                                                           PlantReadingState::PlantReading reading) {
    state.plantReadings.push_back(std::move(reading));
    if (state.plantReadings.size() > MAX_READINGS)
        state.plantReadings.erase(state.plantReadings.begin(),
                                  state.plantReadings.end() - static_cast<std::ptrdiff_t>(MAX_READINGS));
    return state.plantReadings.back();
}

}  // namespace wenlo
