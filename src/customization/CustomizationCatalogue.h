#pragma once
#include <string>
#include <vector>

#include "config/CustomizationItemType.h"

namespace wenlo {

struct CustomizationItemDefinition;

// Looks up the catalogue held by the DefinitionManager. Every answer is empty (or null)
// without one.
class CustomizationCatalogue {
public:
    // The item whose ID equals `itemID` in any letter case, or null.
    static const CustomizationItemDefinition* Find(const std::string& itemID);
    // The items of one type as the lists show them: the default first, the others by
    // ascending sort order (ties keep catalogue order).
    static std::vector<const CustomizationItemDefinition*> ItemsOfType(CustomizationItemType type);
    // Whether the item is the one shown as chosen for its type: it is stored, or nothing of
    // its type is stored and it is the default.
    static bool IsChosen(const CustomizationItemDefinition& item);
    static std::string Lower(std::string text);
};

}  // namespace wenlo
