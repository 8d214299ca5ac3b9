#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace wenlo {

// The candle's looks, in menu order; entry 0 of each list is the default.
struct CandleGameDefinition {
    struct GlowCustomizationDefinition {
        // A customization item ID of the glow type.
        std::string customizationID;
        // Builds the glow (an object with an image) copied under the glow container.
        std::function<std::unique_ptr<engine::SceneObject>()> glow;
        engine::Color glowStart = engine::Color::White();
        engine::Color glowEnd = engine::Color::White();
    };
    struct WaxCustomizationDefinition {
        // A customization item ID of the wax type.
        std::string customizationID;
        engine::Sprite shape;
        engine::Sprite outline;
        engine::Sprite wax;
        // May be empty.
        engine::Sprite decoration;
        engine::Color color = engine::Color::White();
    };

    std::vector<GlowCustomizationDefinition> glows;
    std::vector<WaxCustomizationDefinition> waxes;
};

}  // namespace wenlo
