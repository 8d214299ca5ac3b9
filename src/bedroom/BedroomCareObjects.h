#pragma once
#include <vector>

namespace wenlo {

namespace engine {
class SceneObject;
}

class BedroomBuilder;
class DefinitionManager;

// Builds the fourteen care objects, "<Object> Button", where the room's layout puts them:
// each a drawing with its highlight glow behind it, a tap shape traced from the drawing, and a
// click when tapped. Every object whose own mini-game is not in the room yet gets the
// placeholder mini-game, created under `interactions`. Returns them in layout order.
std::vector<engine::SceneObject*> BuildBedroomCareObjects(BedroomBuilder& room, DefinitionManager& definitions,
                                                         engine::SceneObject* interactions);

}  // namespace wenlo
