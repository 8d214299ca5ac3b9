/*
 * Merges a mini-game's looks into the catalogue: items of the type that the new list lacks are
 * erased, matching ones are updated in place and the remaining looks are appended. The overload
 * taking a definition ID first searches the current scene for the care object, then passes it on
 * as the target of the looks' actions.
 */
#include "customization/MiniGameLooks.h"

#include "care/WenloObjectController.h"
#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace wenlo {

namespace {

// Searches depth first: an object's own components come before its children, and the first match
// wins.
WenloObjectController* FindController(const engine::SceneObject& o, const std::string& definitionID) {
    WenloObjectController* found = nullptr;
    o.ForEachComponent<WenloObjectController>([&](WenloObjectController& c) {
        if (!found && c.definitionID == definitionID) found = &c;
    });
    for (size_t i = 0; !found && i < o.ChildCount(); ++i) found = FindController(*o.Child(i), definitionID);
    return found;
}

engine::SceneObject* FindCareObject(const std::string& definitionID) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    // A game adds several lists of looks one after the other, each for the same care object:
    // the last one found stands until something in the scene is destroyed.
    static WenloObjectController* last = nullptr;
    static uint64_t generation = 0;
    // The generation is compared before `last` is read, as the object may be gone once it has
    // changed. A failed search leaves `last` null and so is repeated on the next call.
    if (!last || generation != scene->Generation() || last->definitionID != definitionID) {
        last = FindController(scene->Root(), definitionID);
        generation = scene->Generation();
    }
    return last ? last->Owner() : nullptr;
}

}  // namespace

void AddMiniGameLooks(CustomizationItemType type, engine::SceneObject* careObject,
                      const std::vector<MiniGameLook>& looks) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return;
    auto& catalogue = definitions->customizationItems;
    // The game's own looks take the place of any others listed for its type.
    std::erase_if(catalogue, [&](const CustomizationItemDefinition& item) {
        if (item.type != type) return false;
        for (const MiniGameLook& look : looks)
            if (look.itemID == item.itemID) return false;
        return true;
    });
    // With looks A and B and a catalogue holding X and B of this type, X is erased, A is appended
    // with sortOrder 0 as the default, and B is updated with sortOrder 1. The menu order therefore
    // rests on sortOrder, not on the position in the catalogue.
    int order = 0;
    for (const MiniGameLook& look : looks) {
        CustomizationItemDefinition* item = nullptr;
        for (auto& existing : catalogue)
            if (existing.type == type && existing.itemID == look.itemID) item = &existing;
        if (!item) {
            item = &catalogue.emplace_back();
            item->itemID = look.itemID;
            item->type = type;
        }
        item->isDefault = order == 0;
        item->sortOrder = order++;
        item->image = look.preview;
        item->shopTint = look.tint;
        item->defaultName = look.name;
        item->defaultDescription = look.description;
        CustomizationAction action;
        action.type = CustomizationActionType::Interaction;
        action.target = careObject;
        action.customizationID = look.customizationID;
        // Replaces the earlier actions, so adding the looks again neither piles up a second action
        // nor keeps an old target.
        item->actions.assign(1, action);
    }
}

void AddMiniGameLooks(CustomizationItemType type, const std::string& definitionID, const std::vector<MiniGameLook>& looks) {
    engine::SceneObject* careObject = FindCareObject(definitionID);
    // A missing care object is only logged: the looks are still listed, with a null target in
    // their actions.
    if (!careObject) engine::LogWarning("Customization: no care object " + definitionID + " to choose its looks on");
    AddMiniGameLooks(type, careObject, looks);
}

}  // namespace wenlo
