#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

struct EyeCustomizationDefinition {
    std::string customizationID;
    engine::Color color = engine::Color::White();
};

struct CollarCustomizationDefinition {
    std::string customizationID;
    engine::Color color = engine::Color::White();
};

struct TrinketCustomizationDefinition {
    std::string customizationID;
    engine::Sprite trinket;
    engine::Color color = engine::Color::White();
};

// The cat's looks; entry 0 of each list is the look it has until the player picks another.
struct CatGameDefinition {
    std::vector<EyeCustomizationDefinition> eyes;
    std::vector<CollarCustomizationDefinition> collars;
    std::vector<TrinketCustomizationDefinition> trinkets;
};

}  // namespace wenlo
