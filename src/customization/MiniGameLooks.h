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

namespace engine {
class SceneObject;
}  // namespace engine

// Puts a mini-game's looks into the catalogue of the scene's definitions, the first one as the
// type's default, each choosing itself on `careObject` (whose record the game reads). Adding
// them again refreshes them in place, so they never point at a care object of an older scene;
// other items of the type (the catalogue's stand-ins from InteractionLooks) are dropped.
void AddMiniGameLooks(CustomizationItemType type, engine::SceneObject* careObject, const std::vector<MiniGameLook>& looks);
// The same, on the care object of the current scene whose definition is `definitionID`.
void AddMiniGameLooks(CustomizationItemType type, const std::string& definitionID, const std::vector<MiniGameLook>& looks);

}  // namespace wenlo
