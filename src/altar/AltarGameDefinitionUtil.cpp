/*
 * Hashes each definition's string ID in list order until one matches, and returns a pointer into
 * the definition list itself; a missing definition manager gives null, just as an unknown hash
 * does.
 */
#include "altar/AltarGameDefinitionUtil.h"

#include "config/DefinitionManager.h"
#include "config/StringHash.h"

namespace wenlo {

const AltarThingDefinition* AltarGameDefinitionUtil::FindThingDefinition(int32_t thingDefinitionID) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return nullptr;
    for (const auto& thingDef : definitions->interactionDefinitions.altarGameDefinition.thingDefinitions)
        if (StringHash(thingDef.thingDefinitionID) == thingDefinitionID) return &thingDef;
    return nullptr;
}

}  // namespace wenlo
