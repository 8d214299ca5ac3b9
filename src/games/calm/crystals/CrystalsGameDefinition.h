#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

// The crystal packs, in menu order; scene data. Entry 0 is the default pack.
struct CrystalsGameDefinition {
    struct CustomizationDefinition {
        // A customization item ID of the crystal pack type.
        std::string customizationID;
        engine::Sprite crystal;
        engine::Vec2 crystalScale{1, 1};
        engine::Sprite glow;
        engine::Vec2 glowScale{1, 1};
        // Keep the pictures upright whatever the crystal's own rotation.
        bool counterRotate = false;
    };

    std::vector<CustomizationDefinition> customization;
};

}  // namespace wenlo
