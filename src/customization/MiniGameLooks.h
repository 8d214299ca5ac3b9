#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

// One look of a mini-game as the customization lists offer it.
struct MiniGameLook {
    // Unique in the whole catalogue.
    std::string itemID;
    // What the mini-game's own list of looks calls it.
    std::string customizationID;
    std::string name;
    std::string description;
    engine::Sprite preview;
    // The preview's tint; white keeps the picture's own colours.
    engine::Color tint = engine::Color::White();
};

// Adds a mini-game's looks to the catalogue of the scene's definitions, the first one as the
// type's default, each choosing itself on the care object `definitionID` (the object's
// controller in the current scene). Looks already in the catalogue are not added twice, and
// other items of the type (the catalogue's stand-ins from InteractionLooks) are dropped.
void AddMiniGameLooks(CustomizationItemType type, const std::string& definitionID, const std::vector<MiniGameLook>& looks);

}  // namespace wenlo
