/*
 * Stores the chosen item of each type and looks it up in the catalogue. OnSelect is the writing
 * side: it records the ID, runs the item's actions and then passes the old and new IDs to
 * CustomizationStateHelper. The getters read the stored ID back in lower case, and display names
 * use the given default when the lookup finds nothing.
 */
#include "state/CustomizationState.h"

#include <algorithm>
#include <cctype>

#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "state/CustomizationStateHelper.h"

namespace wenlo {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter is needed: std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compared as texts: two IDs whose hashes collide are still two items.
const CustomizationItemDefinition* FindItem(const std::string& lowerID) {
    // `lowerID` must already be in lower case; only the catalogue's side is lowered here.
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions || lowerID.empty()) return nullptr;
    for (const auto& item : definitions->customizationItems)
        if (Lower(item.itemID) == lowerID) return &item;
    return nullptr;
}

}  // namespace

void CustomizationState::OnSelect(CustomizationItemType type, const std::string& itemID) {
    CustomizationItemState* entry = nullptr;
    for (auto& s : states)
        if (s.type == type) entry = &s;
    if (!entry) entry = &states.emplace_back(CustomizationItemState{type, ""});
    // Copied before the entry is overwritten, because the change check needs both IDs.
    const std::string oldID = Lower(entry->itemID);
    entry->itemID = itemID;
    const std::string newID = Lower(itemID);
    // The actions run even when the same item is chosen again; only the event below depends on a
    // change.
    if (const CustomizationItemDefinition* item = FindItem(newID))
        for (const auto& action : item->actions) action.ApplyCustomization(type);
    // Last, so listeners find the new choice stored and its actions done.
    CustomizationStateHelper::TryOnCustomizationChange(type, oldID, newID);
}

std::string CustomizationState::GetCustomization(CustomizationItemType type) const {
    for (const auto& s : states)
        if (s.type == type) return Lower(s.itemID);
    return {};
}

std::string CustomizationState::GetItemDisplayName(CustomizationItemType itemType,
                                                   const std::string& defaultName) const {
    const std::string id = GetCustomization(itemType);
    if (id.empty()) return defaultName;
    const CustomizationItemDefinition* item = FindItem(id);
    return item ? item->defaultName : defaultName;
}

std::string CustomizationState::GetBedroomDuvetName() const {
    return GetItemDisplayName(CustomizationItemType::BedroomDuvet, "Blank");
}

std::string CustomizationState::GetBedroomRugName() const {
    return GetItemDisplayName(CustomizationItemType::BedroomRug, "Cream");
}

}  // namespace wenlo
