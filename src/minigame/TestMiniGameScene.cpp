#include "minigame/TestMiniGameScene.h"

#include "minigame/TestMiniGame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

// Above the bedroom's canvases, below the overlays of the game flow.
constexpr int BACKGROUND_SORTING_ORDER = 20;
constexpr int INTERACTION_SORTING_ORDER = 21;

engine::CanvasGroup* AddLayer(engine::SceneObject& object, int sortingOrder) {
    object.Transform().Stretch();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    return object.AddComponent<engine::CanvasGroup>();
}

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
    engine::CanvasGroup* backgroundCanvas = AddLayer(*background, BACKGROUND_SORTING_ORDER);
    engine::CanvasGroup* backgroundPanel =
        AddPanel(*background, "TestMiniGameBackgroundPanel", {0.10f, 0.09f, 0.18f, 1}, false);
    background->SetActive(false);

    engine::SceneObject* interaction = root->CreateChild("TestMiniGameInteraction");
    engine::CanvasGroup* interactionCanvas = AddLayer(*interaction, INTERACTION_SORTING_ORDER);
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
    interaction->SetActive(false);
    return root;
}

}  // namespace wenlo
