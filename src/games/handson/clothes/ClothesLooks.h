#pragma once
#include "games/handson/clothes/ClothesGameDefinition.h"

namespace wenlo {

// The wardrobes: the game's own list of colour groups and their entries in the customization
// lists, under the same IDs.
class ClothesLooks {
public:
    static ClothesGameDefinition Definition();
    // Lists the wardrobes for the room's pile of clothes; a second call adds nothing.
    static void AddToCatalogue();
};

}  // namespace wenlo
