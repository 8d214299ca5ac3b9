#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/CustomizationAction.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

// One entry of the customization catalogue. Every entry is available to the player.
struct CustomizationItemDefinition {
    // Always compared in lower case.
    std::string itemID;
    // Listed first, and shown as chosen while nothing of its type is stored.
    bool isDefault = false;
    // Ascending in the lists.
    int32_t sortOrder = 0;
    engine::Sprite image;
    engine::Color shopTint = engine::Color::White();
    std::string defaultName;
    std::string defaultDescription;
    // The item creator's pages; an empty one hides its button.
    std::string instagram;
    std::string website;
    std::string twitter;
    std::string facebook;
    CustomizationItemType type = CustomizationItemType::Undefined;
    // Run when the item is chosen and at every start.
    std::vector<CustomizationAction> actions;
};

}  // namespace wenlo
