#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class GameStateManager;

// Adds the GameStateManager and its inert cloud hook. `gameRoot` is the bedroom's root.
GameStateManager* AddGameStateManager(engine::SceneObject& owner, engine::SceneObject* gameRoot);

}  // namespace wenlo
