/*
 * Makes the text labels of the calm games, each on a child object of its own that the parent
 * holds.
 */
#include "games/calm/CalmSceneParts.h"

#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace wenlo {

engine::Text* AddCalmText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    // With both anchors at the centre, {0, 100} places the label 100 units above the parent's
    // middle at any parent size.
    o->Transform().anchorMin = o->Transform().anchorMax = {0.5f, 0.5f};
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace wenlo
