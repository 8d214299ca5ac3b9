#pragma once
#include <vector>

namespace wenlo {

struct CustomizationItemDefinition;

// The word packs as customization items, with their names, descriptions and cover pictures.
void AddBooksCustomizationItems(std::vector<CustomizationItemDefinition>& catalogue);

}  // namespace wenlo
