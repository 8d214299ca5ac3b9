#pragma once
#include "config/StrengthType.h"

namespace wenlo {

// Which of the six factors each strength belongs to.
class CompanionStrengthUtil {
public:
    // `Undefined` for anything outside the 24 strengths.
    static StrengthFactor GetFactor(StrengthType strength);
};

}  // namespace wenlo
