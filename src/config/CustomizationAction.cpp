/*
 * Carries out one catalogue effect: the action's type selects a colour change, a sprite change or
 * a call to the installed interaction hook. Colour and sprite changes go to the target's Image
 * component, and without a target or an Image they do nothing. The interaction path passes the
 * target, the item type and the customization ID on to the callback shared by all actions.
 */
#include "config/CustomizationAction.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

const char* ToString(CustomizationActionType type) {
    switch (type) {
        case CustomizationActionType::Color: return "Color";
        case CustomizationActionType::Sprite: return "Sprite";
        case CustomizationActionType::Interaction: return "Interaction";
        case CustomizationActionType::Undefined: return "Undefined";
    }
    // Reached only by a number outside the enumerators, which a cast can produce.
    return "Undefined";
}

void CustomizationAction::ApplyCustomization(CustomizationItemType itemType) const {
    switch (type) {
        case CustomizationActionType::Color: ApplyColor(target); break;
        case CustomizationActionType::Sprite: ApplySprite(target); break;
        case CustomizationActionType::Interaction: ApplyInteractionCustomization(target, itemType); break;
        case CustomizationActionType::Undefined: break;
    }
}

void CustomizationAction::ApplyColor(engine::SceneObject* target) const {
    if (!target) return;
    if (auto* image = target->GetComponent<engine::Image>()) image->color = color;
}

void CustomizationAction::ApplySprite(engine::SceneObject* target) const {
    if (!target) return;
    if (auto* image = target->GetComponent<engine::Image>()) image->sprite = sprite;
}

void CustomizationAction::ApplyInteractionCustomization(engine::SceneObject* target,
                                                        CustomizationItemType itemType) const {
    // Calling an empty std::function would throw, so the hook is tested along with the target.
    if (target && applyInteraction) applyInteraction(target, itemType, customizationID);
}

}  // namespace wenlo
