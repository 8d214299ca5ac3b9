#pragma once
#include "games/handson/cat/CatGameDefinition.h"

namespace wenlo {

// The cat's eyes, collars and trinkets: the game's own lists and their entries in the
// customization lists, under the same IDs.
class CatLooks {
public:
    static CatGameDefinition Definition();
    // Lists the looks for the room's cat; a second call adds nothing.
    static void AddToCatalogue();
};

}  // namespace wenlo
