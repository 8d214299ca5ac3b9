/*
 * Reads the look stored on a care object's record, which is found by the hash of its definition
 * ID.
 */
#include "customization/MiniGameCustomization.h"

#include "config/StringHash.h"
#include "state/GameState.h"

namespace wenlo {

std::string MiniGameCustomization::GetChosenID(const std::string& definitionID, CustomizationItemType type) {
    const WenloObjectState* state = GameState::Instance().FindWenloObjectState(StringHash(definitionID));
    if (!state) return {};
    // The first entry of the type counts; a missing record and a missing entry look alike to the
    // caller.
    for (const auto& entry : state->customizations)
        if (entry.type == type) return entry.customizationID;
    return {};
}

}  // namespace wenlo
