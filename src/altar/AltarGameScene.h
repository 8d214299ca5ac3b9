#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The altar's scene: the backdrop layer, the shelf with its boards and things, the inventory
// button, and the detail view and inventory grid as nested menus.
std::unique_ptr<engine::SceneObject> BuildAltarGame();

// The backdrops, by the catalogue's backdrop IDs in menu order, put into the altar definition
// with their pictures.
void FillAltarBackdrops();

}  // namespace wenlo
