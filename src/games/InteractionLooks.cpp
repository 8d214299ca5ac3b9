/*
 * Turns a mini-game's looks into catalogue entries that the customization lists can offer. The
 * room object is looked up first, and each new entry then gets one action that carries the look's
 * ID to that object. Without the object, nothing is added.
 */
#include "games/InteractionLooks.h"

#include "care/WenloObjectController.h"
#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace wenlo {

namespace {

engine::SceneObject* FindCareObject(const std::string& careObjectId) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    for (WenloObjectController* controller : scene->FindComponents<WenloObjectController>(true))
        if (controller->definitionID == careObjectId) return controller->Owner();
    return nullptr;
}

// Compares the ID alone, so an entry of another type with the same ID also counts as listed.
bool Listed(const std::vector<CustomizationItemDefinition>& catalogue, const std::string& id) {
    for (const CustomizationItemDefinition& item : catalogue)
        if (item.itemID == id) return true;
    return false;
}

}  // namespace

void AddInteractionLooks(DefinitionManager& definitions, CustomizationItemType type, const std::string& careObjectId,
                         const std::vector<InteractionLook>& looks) {
    engine::SceneObject* careObject = FindCareObject(careObjectId);
    // Without the room object a choice could not reach the game; the lists stay without it.
    if (!careObject) {
        engine::LogWarning("Customization: no room object holds the care object \"" + careObjectId + "\"; its " +
                           ToString(type) + " looks are not listed.");
        return;
    }
    auto& catalogue = definitions.customizationItems;
    int order = 0;
    for (const InteractionLook& look : looks) {
        // Counted before the check below, so a skipped look still uses up its number: if the
        // second of three is already listed, the others get 0 and 2, and no later look becomes the
        // default in place of the first.
        const int sortOrder = order++;
        if (Listed(catalogue, look.id)) continue;
        // The reference holds only until the vector grows again, so the entry is filled completely
        // within this pass.
        CustomizationItemDefinition& item = catalogue.emplace_back();
        item.itemID = look.id;
        item.isDefault = sortOrder == 0;
        item.sortOrder = sortOrder;
        item.type = type;
        item.defaultName = look.name;
        item.defaultDescription = look.description;
        item.image = look.preview;
        item.shopTint = look.tint;
        CustomizationAction action;
        action.type = CustomizationActionType::Interaction;
        action.target = careObject;
        action.customizationID = look.id;
        item.actions.push_back(action);
    }
}

}  // namespace wenlo
