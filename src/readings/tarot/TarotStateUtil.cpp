/*
 * Finds today's reading by comparing local calendar dates; the pointer returned aims into the
 * state searched.
 */
#include "readings/tarot/TarotStateUtil.h"

#include "care/WenloUtil.h"
#include "state/GameState.h"

namespace wenlo {

const TarotState::TarotReading* TarotStateUtil::CheckTodaysReading() {
    return CheckTodaysReading(GameState::Instance().state.tarotState);
}

const TarotState::TarotReading* TarotStateUtil::CheckTodaysReading(const TarotState& state) {
    // Both sides use the same conversion, so 23:50 and 00:10 local time fall on different days.
    const engine::DateTime today = WenloUtil::ToLocalDate(WenloUtil::UtcTimeNow()).Date();
    for (const TarotState::TarotReading& reading : state.tarotReadings)
        if (WenloUtil::ToLocalDate(reading.timeUtc).Date() == today) return &reading;
    return nullptr;
}

}  // namespace wenlo
