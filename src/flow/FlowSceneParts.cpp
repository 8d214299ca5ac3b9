#include "flow/FlowSceneParts.h"

#include "flow/Menu.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo::flowscene {

std::unique_ptr<engine::SceneObject> MakeOverlay(const std::string& name, int sortingOrder) {
    auto overlay = std::make_unique<engine::SceneObject>(name);
    overlay->Transform().Stretch();
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    overlay->SetActive(false);
    return overlay;
}

engine::CanvasGroup* AddGroup(engine::SceneObject& object, float alpha) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

engine::Image* MakeImage(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* MakeText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = TEXT_COLOR;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Button* MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick) {
    engine::Image* image = MakeImage(parent, name, position, size, BUTTON_COLOR);
    engine::SceneObject* o = image->Owner();
    MakeText(*o, name + "Label", label, {0, 0}, size, 30);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = image;
    Menu::SetButtonListener(button, std::move(onClick));
    return button;
}

}  // namespace wenlo::flowscene
