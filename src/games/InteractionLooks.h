#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

class DefinitionManager;

// One look of a mini-game as the customization lists show it. Choosing it hands `id` to the
// care object's record, where the mini-game finds it when its next round starts.
struct InteractionLook {
    // Lower case, unique in the whole catalogue (the lists find items by ID alone).
    std::string id;
    std::string name;
    std::string description;
    engine::Sprite preview;
    engine::Color tint = engine::Color::White();
};

// Adds the looks to the catalogue, the first as the type's default, aimed at the room object
// whose care object is `careObjectId`. Looks already there are left alone, so building a game
// twice lists nothing twice.
void AddInteractionLooks(DefinitionManager& definitions, CustomizationItemType type, const std::string& careObjectId,
                         const std::vector<InteractionLook>& looks);

}  // namespace wenlo
