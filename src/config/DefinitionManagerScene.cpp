/*
 * Adds the definitions component to a scene object and fills its text slots from the content
 * manifest; parsing is left to Initialize.
 */
#include "config/DefinitionManagerScene.h"

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/SceneObject.h"

namespace wenlo {

DefinitionManager* AddDefinitionManager(engine::SceneObject& owner) {
    auto* definitions = owner.AddComponent<DefinitionManager>();
    ContentManifest::Apply(*definitions);
    return definitions;
}

}  // namespace wenlo
