#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace wenlo {

// A family of colours; a piece of clothing takes a blend of two neighbouring ones.
struct ColorGroup {
    std::string ID;
    // At least two.
    std::vector<engine::Color> colors;
};

struct ClothesWardrobeDefinition {
    std::string customizationID;
    std::vector<ColorGroup> clothesColorGroups;
};

// The wardrobes; entry 0 is the one the pile has until the player picks another.
struct ClothesGameDefinition {
    std::vector<ClothesWardrobeDefinition> customization;
};

}  // namespace wenlo
