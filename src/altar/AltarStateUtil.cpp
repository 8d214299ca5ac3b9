/*
 * Searches the current game's records in order; writing through the returned pointer changes the
 * saved record itself.
 */
#include "altar/AltarStateUtil.h"

#include "state/GameState.h"

namespace wenlo {

AltarState::AltarThing* AltarStateUtil::FindUniqueThing(const std::string& definitionID) {
    for (auto& thing : GameState::Instance().state.altarState.altarThings)
        if (thing.definitionID == definitionID) return &thing;
    return nullptr;
}

}  // namespace wenlo
