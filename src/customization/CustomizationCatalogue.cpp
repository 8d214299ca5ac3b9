/*
 * Searches the DefinitionManager's items by ID or by type and tells which one counts as chosen.
 * The returned pointers lead into its customizationItems vector, so appending an item may
 * invalidate them.
 */
#include "customization/CustomizationCatalogue.h"

#include <algorithm>
#include <cctype>

#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "state/GameState.h"

namespace wenlo {

std::string CustomizationCatalogue::Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const CustomizationItemDefinition* CustomizationCatalogue::Find(const std::string& itemID) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions || itemID.empty()) return nullptr;
    const std::string id = Lower(itemID);
    for (const auto& item : definitions->customizationItems)
        if (Lower(item.itemID) == id) return &item;
    return nullptr;
}

std::vector<const CustomizationItemDefinition*> CustomizationCatalogue::ItemsOfType(CustomizationItemType type) {
    std::vector<const CustomizationItemDefinition*> items;
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return items;
    for (const auto& item : definitions->customizationItems)
        if (item.type == type) items.push_back(&item);
    std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
        // The flag outranks the order: a default with order 5 comes before items with orders 1 and
        // 2.
        if (a->isDefault != b->isDefault) return a->isDefault;
        return a->sortOrder < b->sortOrder;
    });
    return items;
}

bool CustomizationCatalogue::IsChosen(const CustomizationItemDefinition& item) {
    const std::string stored = GameState::Instance().customizationState.GetCustomization(item.type);
    if (stored.empty()) return item.isDefault;
    // Only the item's ID is lowercased here, so the stored one must already be lowercase: "teal"
    // matches an item "Teal", while a stored "Teal" would match nothing.
    return Lower(item.itemID) == stored;
}

}  // namespace wenlo
