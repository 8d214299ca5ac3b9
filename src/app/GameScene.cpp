#include "app/GameScene.h"

#include "debug/DebugUI.h"
#include "platform/Scene.h"

namespace wenlo {

void BuildGameScene(engine::Scene& scene) {
    auto game = std::make_unique<engine::SceneObject>("Game");
    game->Transform().Stretch();
    game->AddComponent<DebugUI>();
    scene.Add(std::move(game));
}

}  // namespace wenlo
