#pragma once
#include <string>
#include <vector>

#include "config/MoodPalette.h"
#include "config/MoodValue.h"
#include "config/MoodValueInt.h"
#include "platform/Sprite.h"

namespace wenlo {

// The massager's scenes to choose from (entry 0 the default) and its tuning. Scene data.
struct MassagerGameDefinition {
    struct CustomizationDefinition {
        std::string customizationID;
        // The gradients each mood level draws its colours from.
        MoodPalette palette;
        engine::Sprite background;
        std::string name;
        std::string description;
    };
    std::vector<CustomizationDefinition> customization;
    // Shape stencils by mood level (0 very good .. 4 very bad), and the brush; art names.
    std::vector<std::string> receiverShapes;
    std::string brush;
    // A larger factor gives a smaller brush.
    MoodValue brushFactors;
    // Canvas units.
    MoodValue particleSizes;
    MoodValueInt particleRates;

    // What is wrong with it, one line each; empty when the game can use it as it is.
    std::vector<std::string> Problems() const;
};

}  // namespace wenlo
