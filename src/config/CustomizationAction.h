#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

enum class CustomizationActionType : int32_t { Color = 0, Sprite = 1, Interaction = 2, Undefined = 3 };

const char* ToString(CustomizationActionType type);

// One effect of choosing a catalogue item.
struct CustomizationAction {
    CustomizationActionType type = CustomizationActionType::Undefined;
    // A bedroom object with an image (Color, Sprite) or a care object with its controller
    // (Interaction). Scene data; may be null.
    engine::SceneObject* target = nullptr;
    engine::Color color = engine::Color::White();
    engine::Sprite sprite;
    // The choice handed to the mini-game.
    std::string customizationID;

    void ApplyCustomization(CustomizationItemType itemType) const;
    void ApplyColor(engine::SceneObject* target) const;
    void ApplySprite(engine::SceneObject* target) const;
    // Writes the choice into the care object's saved record, where its mini-game reads it.
    // Nothing happens without a controller or a saved record.
    void ApplyInteractionCustomization(engine::SceneObject* target, CustomizationItemType itemType) const;

    // What an Interaction action does to the care object `target`: the care rules install it
    // (CareRules::Install), since the records and controllers sit above the definitions. Unset,
    // an Interaction action does nothing.
    using InteractionCustomization =
        std::function<void(engine::SceneObject* target, CustomizationItemType itemType, const std::string& customizationID)>;
    static inline InteractionCustomization applyInteraction;
};

}  // namespace wenlo
