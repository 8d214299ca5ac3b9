#pragma once
#include <string>
#include <vector>

#include "config/AltarThingDefinition.h"
#include "platform/Sprite.h"

namespace wenlo {

// The altar shelf's game: the things that can be found and the backdrops to choose from.
struct AltarGameDefinition {
    struct CustomizationDefinition {
        // A customization item ID of the altar backdrop type.
        std::string customizationID;
        engine::Sprite background;
    };

    // Half the shelf's width: things stay within x in [-maxX, maxX] (local units).
    float maxX = 300;
    // Top of the drop area: new things appear with y in [0.67 maxY, maxY].
    float maxY = 400;
    std::vector<AltarThingDefinition> thingDefinitions;
    // In menu order.
    std::vector<CustomizationDefinition> customization;

    // Parses every thing's text in list order. False at the first value that does not parse.
    bool Initialize();
    // Nothing is read without a text. False when a value does not parse (logged).
    static bool ParseConfig(AltarThingDefinition& thingDef);
};

}  // namespace wenlo
