#pragma once
#include <vector>

#include "config/MoonHemisphereDefinition.h"
#include "config/MoonImageDefinition.h"
#include "config/MoonPhaseDefinition.h"

namespace wenlo {

// The night sky's game. Phases and pictures are in cycle order, index 0 being the one at the
// cycle's reference date.
struct MoonGameDefinition {
    std::vector<MoonHemisphereDefinition> hemisphereDefinitions;
    std::vector<MoonPhaseDefinition> phaseDefinitions;
    std::vector<MoonImageDefinition> imageDefinitions;

    // Parses every phase's text in list order.
    void Initialize();
    // Nothing is read without a text; unknown keys and lines without "=" are skipped.
    static void ParseConfig(MoonPhaseDefinition& phaseDef);
};

}  // namespace wenlo
