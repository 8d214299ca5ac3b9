#pragma once
#include <string>

#include "platform/Sprite.h"

namespace wenlo {

// One picture of the moon's cycle.
struct MoonImageDefinition {
    std::string imageDefinitionID;
    engine::Sprite sprite;
    // Shown mirrored left to right.
    bool flipX = false;
};

}  // namespace wenlo
