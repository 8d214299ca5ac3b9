#pragma once
#include "config/AltarGameDefinition.h"

namespace wenlo {

// One definition per mini-game. Each mini-game's definition joins this record when its game
// arrives; those with texts are initialized here in the order books, tarot, moon, altar, plant
// reading, journal.
struct InteractionDefinitions {
    AltarGameDefinition altarGameDefinition;

    // False when a text held a value that does not parse.
    bool Initialize() { return altarGameDefinition.Initialize(); }
};

}  // namespace wenlo
