#pragma once
#include <vector>

#include "config/StrengthType.h"

namespace wenlo {

// Scene data of the companion: the narrative phases it passes through, one step per three
// journal pages.
struct CompanionDefinition {
    std::vector<StrengthLevel> narrative;
};

}  // namespace wenlo
