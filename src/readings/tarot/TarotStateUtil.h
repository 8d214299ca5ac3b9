#pragma once
#include "state/TarotState.h"

namespace wenlo {

class TarotStateUtil {
public:
    // The oldest reading of the current game made on today's local date, or null.
    static const TarotState::TarotReading* CheckTodaysReading();
    // The same in a given state.
    static const TarotState::TarotReading* CheckTodaysReading(const TarotState& state);
};

}  // namespace wenlo
