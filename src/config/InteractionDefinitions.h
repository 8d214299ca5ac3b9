#pragma once
#include "config/AltarGameDefinition.h"

namespace wenlo {

// One definition per mini-game. Each mini-game's definition joins this record with its own
// Part of the game; those with texts are initialized here in the order books, tarot, moon,
// altar, plant reading, journal.
struct InteractionDefinitions {
    AltarGameDefinition altarGameDefinition;

    // False when a text held a value that does not parse.
    bool Initialize() { return altarGameDefinition.Initialize(); }
};

}  // namespace wenlo
