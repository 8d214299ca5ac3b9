#pragma once

namespace wenlo {

class DefinitionManager;

// The petal looks: the kaleidoscope's materials and pictures for each, and their entries in
// the customization catalogue with names, descriptions and previews.
void AddBubblesCustomization(DefinitionManager& definitions);

}  // namespace wenlo
