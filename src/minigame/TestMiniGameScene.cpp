/*
 * Assembles the test mini-game as an object tree of two layers, each with one coloured panel, and
 * puts the host and the game on the interaction layer. The host receives the canvas groups to
 * fade, and the game receives the host so that it can report the end of its round. The caller owns
 * the returned root and with it the whole tree.
 */
#include "minigame/TestMiniGameScene.h"

#include "minigame/TestMiniGame.h"
#include "minigame/MiniGameLayer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

engine::CanvasGroup* AddPanel(engine::SceneObject& layer, const char* name, engine::Color color, bool tapTarget) {
    engine::SceneObject* panel = layer.CreateChild(name);
    panel->Transform().Stretch();
    auto* image = panel->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = tapTarget;
    return panel->AddComponent<engine::CanvasGroup>();
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildTestMiniGame(WenloMiniGameId gameId) {
    auto root = std::make_unique<engine::SceneObject>("TestMiniGame");
    root->Transform().Stretch();

    engine::SceneObject* background = root->CreateChild("TestMiniGameBackground");
    engine::CanvasGroup* backgroundCanvas = AddMiniGameLayer(*background, MINI_GAME_BACKGROUND_SORTING_ORDER);
    engine::CanvasGroup* backgroundPanel =
        AddPanel(*background, "TestMiniGameBackgroundPanel", {0.10f, 0.09f, 0.18f, 1}, false);
    // Stays off until the host's OnEnable switches it on through `backgroundCanvas`.
    background->SetActive(false);

    engine::SceneObject* interaction = root->CreateChild("TestMiniGameInteraction");
    engine::CanvasGroup* interactionCanvas = AddMiniGameLayer(*interaction, MINI_GAME_INTERACTION_SORTING_ORDER);
    // The panel has no click handler itself; a tap on its image is answered by TestMiniGame on the
    // parent layer.
    engine::CanvasGroup* interactionPanel =
        AddPanel(*interaction, "TestMiniGameTapArea", {0.85f, 0.78f, 0.95f, 0.35f}, true);

    auto* host = interaction->AddComponent<WenloMiniGame>();
    host->gameId = gameId;
    host->interactionCanvas = interactionCanvas;
    host->interactionPanel = interactionPanel;
    host->backgroundCanvas = backgroundCanvas;
    host->backgroundPanel = backgroundPanel;

    auto* game = interaction->AddComponent<TestMiniGame>();
    game->host = host;
    // Switching this on later runs the host's OnEnable, which by then finds its groups and
    // `gameId` set.
    interaction->SetActive(false);
    return root;
}

}  // namespace wenlo
