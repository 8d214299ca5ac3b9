/*
 * Builds small interface parts that mini-games share: a tinted picture and two kinds of closing
 * button. One button runs the handler its caller passes in, the other closes the current
 * interaction through the game flow.
 */
#include "games/MiniGameSceneParts.h"

#include <utility>

#include "audio/AudioManager.h"
#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

engine::Image* AddPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::Image* image = flowscene::MakeSprite(parent, name, sprite, position, size);
    image->color = color;
    return image;
}

void AddCloseButton(engine::SceneObject& panel, const std::string& name, std::function<void()> onClose) {
    engine::SceneObject* close = panel.CreateChild(name);
    // Anchored to the panel's top right corner, so the button keeps its distance of 64 from the
    // right edge and 190 from the top whatever the panel's size.
    close->Transform().anchorMin = close->Transform().anchorMax = {1, 1};
    close->Transform().anchoredPosition = {-64, -190};
    close->Transform().SetSize({80, 80});
    auto* image = close->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("ui/button_close");
    auto* button = close->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.Subscribe(std::move(onClose)).Detach();
}

engine::Button* AddLeaveButton(engine::SceneObject& panel, const std::string& name) {
    engine::Image* image = flowscene::MakeSprite(panel, name, "ui/button_close", {0, 0}, {80, 80});
    engine::RectTransform& t = image->Owner()->Transform();
    // Moves the anchor from where MakeSprite put it to the bottom right corner; the position set
    // next is measured from there, 70 inwards and 70 up.
    t.anchorMin = t.anchorMax = {1, 0};
    t.anchoredPosition = {-70, 70};
    image->raycastTarget = true;
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick
        .Subscribe([] {
            // Both managers are looked up at the click and not while building, so the button can
            // be made before they exist.
            if (auto* audio = AudioManager::Instance()) audio->PlayMenuClick();
            if (auto* flow = GameFlowManager::Instance()) flow->CloseCurrentInteraction();
        })
        .Detach();
    return button;
}

}  // namespace wenlo
