#pragma once
#include <string>
#include <vector>

#include "platform/Sprite.h"

namespace wenlo {

// The paintings to choose from; entry 0 is the default. Scene data.
struct PaintingGameDefinition {
    struct CustomizationDefinition {
        std::string customizationID;
        // Its rectangle is the whole picture in canvas units, which the slicer cuts.
        engine::Sprite painting;
        std::string name;
        std::string description;
    };
    std::vector<CustomizationDefinition> customization;
};

}  // namespace wenlo
