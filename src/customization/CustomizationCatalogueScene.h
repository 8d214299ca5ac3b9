#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class DefinitionManager;

// Fills the customization catalogue with the bedroom's looks: duvets, rugs, walls and
// footwear, acting on the bedroom objects "Duvet", "Rug", "Walls" and "Footware" (found
// anywhere under `bedroomRoot`; a missing one is logged and its items act on nothing).
// Installs the customization rules, so the stored choices are replayed at start. Mini-games
// append the items of their own types.
void BuildCustomizationCatalogue(DefinitionManager& definitions, engine::SceneObject& bedroomRoot);

}  // namespace wenlo
