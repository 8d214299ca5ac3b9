#pragma once
#include <string>
#include <vector>

#include "platform/Material.h"
#include "platform/Sprite.h"

namespace wenlo {

// The bubbles' kaleidoscope: its petal looks, each a customization. Scene data.
struct BubblesGameDefinition {
    struct CustomizationDefinition {
        // A customization item ID of the petal-look type.
        std::string customizationID;
        // Used in turn for the wedges.
        std::vector<engine::Material> materials;
        // The petal pictures, used in turn with the materials.
        std::vector<engine::Sprite> sprites;
    };

    // In menu order. Materials are pointed at by the running game, so the list is filled once.
    std::vector<CustomizationDefinition> customization;
};

}  // namespace wenlo
