#include "games/MiniGameSceneParts.h"

#include <utility>

#include "flow/FlowSceneParts.h"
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
