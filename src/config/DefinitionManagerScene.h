#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class DefinitionManager;

// Adds the DefinitionManager with its texts from the content folder. Add it before the
// GameStateManager: enabling that one parses the definitions.
DefinitionManager* AddDefinitionManager(engine::SceneObject& owner);

}  // namespace wenlo
