#include "state/GameStateManagerScene.h"

#include "platform/SceneObject.h"
#include "state/CloudStoreManager.h"
#include "state/GameStateManager.h"

namespace wenlo {

GameStateManager* AddGameStateManager(engine::SceneObject& owner, engine::SceneObject* gameRoot) {
    // The cloud hook first, so that a manager enabled at once already finds it.
    owner.AddComponent<CloudStoreManager>();
    auto* manager = owner.AddComponent<GameStateManager>();
    manager->gameRoot = gameRoot;
    return manager;
}

}  // namespace wenlo
