/*
 * Fills the strength list for a new game and repairs a loaded one; both count from 0 to
 * STRENGTH_COUNT - 1, so the strengths must be numbered without gaps.
 */
#include "state/CompanionState.h"

#include <cmath>

namespace wenlo {

void CompanionState::FirstInit() {
    for (int i = 0; i < STRENGTH_COUNT; ++i) strengthValues.push_back({static_cast<StrengthType>(i), 0.0f});
}

void CompanionState::EnforceIntegrity() {
    for (CompanionStrengthValue& value : strengthValues)
        if (!std::isfinite(value.strengthValue)) value.strengthValue = 0;
    // Only appends: entries already there keep their place and their points.
    for (int i = 0; i < STRENGTH_COUNT; ++i) {
        const auto strength = static_cast<StrengthType>(i);
        bool found = false;
        for (const CompanionStrengthValue& value : strengthValues) found = found || value.strength == strength;
        if (!found) strengthValues.push_back({strength, 0.0f});
    }
}

}  // namespace wenlo
