#include "minigame/MiniGameFrame.h"

#include "minigame/MiniGameLayer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

MiniGameFrame BuildMiniGameFrame(const std::string& rootName, const std::string& prefix, WenloMiniGameId gameId,
                                 const std::string& backdropSprite) {
    MiniGameFrame frame;
    frame.root = std::make_unique<engine::SceneObject>(rootName);
    frame.root->Transform().Stretch();

    engine::SceneObject* background = frame.root->CreateChild(prefix + "Background");
    engine::CanvasGroup* backgroundCanvas = AddMiniGameLayer(*background, MINI_GAME_BACKGROUND_SORTING_ORDER);
    frame.backdrop = background->CreateChild(prefix + "Backdrop");
    frame.backdrop->Transform().Stretch();
    auto* picture = frame.backdrop->AddComponent<engine::Image>();
    picture->sprite = engine::Sprite::Named(backdropSprite);
    picture->raycastTarget = false;
    background->SetActive(false);

    frame.interaction = frame.root->CreateChild(prefix + "Interaction");
    frame.host = frame.interaction->AddComponent<WenloMiniGame>();
    frame.host->gameId = gameId;
    frame.host->interactionCanvas = AddMiniGameLayer(*frame.interaction, MINI_GAME_INTERACTION_SORTING_ORDER);
    frame.host->backgroundCanvas = backgroundCanvas;
    frame.host->backgroundPanel = frame.backdrop->AddComponent<engine::CanvasGroup>();
    return frame;
}

}  // namespace wenlo
