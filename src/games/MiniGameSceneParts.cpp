#include "games/MiniGameSceneParts.h"

#include <utility>

#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

// Above the bedroom's canvases, below the overlays of the game flow.
constexpr int BACKGROUND_SORTING_ORDER = 20;
constexpr int INTERACTION_SORTING_ORDER = 21;

engine::CanvasGroup* Layer(engine::SceneObject& object, int sortingOrder) {
    object.Transform().Stretch();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    return object.AddComponent<engine::CanvasGroup>();
}

}  // namespace

engine::Image* AddPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = engine::Sprite::Named(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

MiniGameFrame BuildMiniGameFrame(engine::SceneObject& root, const std::string& name, WenloMiniGameId gameId,
                                 const std::string& backgroundSprite) {
    engine::SceneObject* background = root.CreateChild(name + "Background");
    engine::CanvasGroup* backgroundCanvas = Layer(*background, BACKGROUND_SORTING_ORDER);
    engine::SceneObject* backgroundPanel = background->CreateChild(name + "BackgroundPanel");
    backgroundPanel->Transform().Stretch();
    auto* picture = backgroundPanel->AddComponent<engine::Image>();
    picture->sprite = engine::Sprite::Named(backgroundSprite);
    picture->raycastTarget = false;
    engine::CanvasGroup* backgroundGroup = backgroundPanel->AddComponent<engine::CanvasGroup>();
    AddPicture(*backgroundPanel, "Vignette", "overlay/vignette", {0, 0}, {750, 1334});
    background->SetActive(false);

    MiniGameFrame frame;
    frame.interaction = root.CreateChild(name + "Interaction");
    engine::CanvasGroup* interactionCanvas = Layer(*frame.interaction, INTERACTION_SORTING_ORDER);
    frame.panel = frame.interaction->CreateChild(name + "Panel");
    frame.panel->Transform().Stretch();
    engine::CanvasGroup* interactionPanel = frame.panel->AddComponent<engine::CanvasGroup>();

    frame.host = frame.interaction->AddComponent<WenloMiniGame>();
    frame.host->gameId = gameId;
    frame.host->interactionCanvas = interactionCanvas;
    frame.host->interactionPanel = interactionPanel;
    frame.host->backgroundCanvas = backgroundCanvas;
    frame.host->backgroundPanel = backgroundGroup;
    return frame;
}

void AddCloseButton(engine::SceneObject& panel, const std::string& name, std::function<void()> onClose) {
    engine::SceneObject* close = panel.CreateChild(name);
    close->Transform().anchorMin = close->Transform().anchorMax = {1, 1};
    close->Transform().anchoredPosition = {-64, -190};
    close->Transform().SetSize({80, 80});
    auto* image = close->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("ui/button_close");
    auto* button = close->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.Subscribe(std::move(onClose)).Detach();
}

}  // namespace wenlo
