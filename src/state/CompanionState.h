#pragma once
#include <vector>

#include "config/StrengthType.h"

namespace wenlo {

struct CompanionStrengthValue {
    StrengthType strength = StrengthType::Undefined;
    // Whole points; may become negative.
    float strengthValue = 0;

    template <class V>
    void Fields(V& v) {
        v("strength", strength);
        v("strengthValue", strengthValue);
    }
};

// The companion's strength points, kept inside its state.
class CompanionState {
public:
    std::vector<CompanionStrengthValue> strengthValues;
    // The strength of the prompt the player chose last.
    StrengthType currentStrength = StrengthType::Undefined;

    // A fresh game: the 24 strengths in order, each at 0.
    void FirstInit();
    // A save from before the strengths, or a damaged one: every strength missing from the list
    // is added at 0 (in strength order, so ranks stay the same on every run), and a value that
    // is not a number is taken as 0.
    void EnforceIntegrity();

    template <class V>
    void Fields(V& v) {
        v("strengthValues", strengthValues);
        v("currentStrength", currentStrength);
    }
};

}  // namespace wenlo
