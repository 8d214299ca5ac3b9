#include "state/CompanionState.h"

namespace wenlo {

void CompanionState::FirstInit() {
    for (int i = 0; i < STRENGTH_COUNT; ++i) strengthValues.push_back({static_cast<StrengthType>(i), 0.0f});
}

}  // namespace wenlo
