#pragma once
#include <string>

#include "state/AltarState.h"

namespace wenlo {

class AltarStateUtil {
public:
    // The first found thing of the current game with this definition ID, or null. Keeps a
    // second copy of a tarot card or moonstone off the shelf.
    static AltarState::AltarThing* FindUniqueThing(const std::string& definitionID);
};

}  // namespace wenlo
