#include "app/GameScene.h"

#include "care/WenloManagerScene.h"
#include "config/DefinitionManagerScene.h"
#include "debug/DebugUI.h"
#include "platform/Scene.h"
#include "state/GameStateManagerScene.h"

namespace wenlo {

void BuildGameScene(engine::Scene& scene) {
    auto game = std::make_unique<engine::SceneObject>("Game");
    game->Transform().Stretch();
    game->AddComponent<DebugUI>();
    // Definitions before the state manager: enabling it parses them and then loads the save.
    AddDefinitionManager(*game);
    // Also installs the mood rules, which the load needs for the time away.
    AddWenloManager(*game);
    // The bedroom root is handed to the manager when the bedroom is built.
    AddGameStateManager(*game, nullptr);
    scene.Add(std::move(game));
}

}  // namespace wenlo
