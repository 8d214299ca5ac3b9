/*
 * Builds the list of looks for the bedroom and its mini-games, then installs the rules. The
 * bedroom lists go through AddLooks and the mini-game lists through AddInteractionLooks; both let
 * AddItem fill the common fields and then attach one action holding the object to change. Objects
 * are looked up while the catalogue is built, so the bedroom and its care controllers, with their
 * definition IDs, must exist by then. The actions keep raw pointers to them, so those objects must
 * live as long as the actions are used.
 */
#include "customization/CustomizationCatalogueScene.h"

#include <string>
#include <vector>

#include "care/WenloObjectController.h"
#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "customization/CustomizationRules.h"
#include "customization/InteractionLooks.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace wenlo {

namespace {

// One row of a bedroom list. With no sprite, rgb is both the preview's tint and the colour given
// to the object; with a sprite it is the tint alone, which is why the footwear rows use white.
struct Look {
    const char* id;
    const char* name;
    const char* description;
    unsigned rgb;
    // The footwear changes its picture rather than its colour.
    const char* sprite;
};

// Called once per list, so a missing object gives one warning, and the null goes into every action
// of that list while its items are still added.
engine::SceneObject* Target(engine::SceneObject& root, const char* name) {
    engine::SceneObject* target = root.FindDescendant(name);
    if (!target) engine::LogWarning(std::string("Customization: the bedroom has no object ") + name);
    return target;
}

// The `order`-th item of its type (the first is the default), without its actions.
CustomizationItemDefinition& AddItem(std::vector<CustomizationItemDefinition>& catalogue, CustomizationItemType type,
                                     int order, const char* id, const char* name, const char* description,
                                     unsigned rgb) {
    // The reference points into the vector and the next append may invalidate it, so callers
    // finish one item before adding another.
    CustomizationItemDefinition& item = catalogue.emplace_back();
    item.itemID = id;
    // Position decides the default: "cream", "terracotta" and "ocean" get orders 0, 1 and 2, and
    // only cream is the default. Putting another row first changes which item shows as chosen when
    // nothing is stored.
    item.isDefault = order == 0;
    item.sortOrder = order;
    item.type = type;
    item.defaultName = name;
    item.defaultDescription = description;
    item.shopTint = engine::Color::Hex(rgb);
    return item;
}

void AddLooks(std::vector<CustomizationItemDefinition>& catalogue, CustomizationItemType type,
              engine::SceneObject* target, const std::vector<Look>& looks) {
    int order = 0;
    for (const Look& look : looks) {
        CustomizationItemDefinition& item =
            AddItem(catalogue, type, order++, look.id, look.name, look.description, look.rgb);
        CustomizationAction action;
        action.target = target;
        // A row with its own picture uses that picture for both the action and the preview. A
        // colour row previews the common swatch, which gets its colour from the item's shopTint.
        if (look.sprite) {
            action.type = CustomizationActionType::Sprite;
            action.sprite = engine::Sprite::Named(look.sprite);
            item.image = action.sprite;
        } else {
            action.type = CustomizationActionType::Color;
            action.color = engine::Color::Hex(look.rgb);
            item.image = engine::Sprite::Named("customization/swatch");
        }
        item.actions.push_back(action);
    }
}

// The care object whose controller has this definition ID, anywhere under `root`.
engine::SceneObject* CareObject(engine::SceneObject& root, const char* definitionID) {
    // The first match wins; with no match the caller still adds its items, with a null target.
    for (WenloObjectController* controller : root.GetComponentsInChildren<WenloObjectController>(true))
        if (controller->definitionID == definitionID) return controller->Owner();
    engine::LogWarning(std::string("Customization: the bedroom has no care object ") + definitionID);
    return nullptr;
}

// Every mini-game's looks: choosing one writes its ID into the care object's record.
void AddInteractionLooks(std::vector<CustomizationItemDefinition>& catalogue, engine::SceneObject& root) {
    // Undefined serves as the end mark: only types numbered below it are visited, so a new
    // mini-game type must come before it in the enum.
    for (int t = 0; t < static_cast<int>(CustomizationItemType::Undefined); ++t) {
        const auto type = static_cast<CustomizationItemType>(t);
        const char* owner = InteractionLooks::CareObjectOf(type);
        // Types without an owning care object are skipped before the lookup, which compares the ID
        // as a string and needs a non-null pointer.
        if (!owner) continue;
        engine::SceneObject* target = CareObject(root, owner);
        // Starts again for each type, so the first look of every type becomes that type's default.
        int order = 0;
        for (const InteractionLook& look : InteractionLooks::Of(type)) {
            CustomizationItemDefinition& item =
                AddItem(catalogue, type, order++, look.id, look.name, look.description, look.rgb);
            item.image = engine::Sprite::Named(look.preview);
            CustomizationAction action;
            action.type = CustomizationActionType::Interaction;
            action.target = target;
            // The action carries the look's ID and no colour; look.rgb only tints the preview
            // here.
            action.customizationID = look.id;
            item.actions.push_back(action);
        }
    }
}

}  // namespace

void BuildCustomizationCatalogue(DefinitionManager& definitions, engine::SceneObject& bedroomRoot) {
    auto& catalogue = definitions.customizationItems;
    // CustomizationCatalogue::Find searches all types together and returns the first match, so an
    // ID must be unique across every list, in any letter case.
    AddLooks(catalogue, CustomizationItemType::BedroomDuvet, Target(bedroomRoot, "Duvet"),
             {{"teal", "Teal", "The quilt the room came with, soft as a wave.", 0x66A19E, nullptr},
              {"blank", "Blank", "Plain and clean. A fresh start every night.", 0xF4F1EA, nullptr},
              {"lavender", "Lavender", "Soft purple, for slow mornings.", 0xB9A6D6, nullptr},
              {"sage", "Sage", "A quiet green, like leaves after rain.", 0x9DB39A, nullptr},
              {"midnight", "Midnight", "Deep blue, for dreaming big.", 0x2F3A66, nullptr}});
    AddLooks(catalogue, CustomizationItemType::BedroomRug, Target(bedroomRoot, "Rug"),
             {{"cream", "Cream", "Warm under bare feet.", 0xEFE3C8, nullptr},
              {"terracotta", "Terracotta", "Earthy and sun-baked.", 0xC8704F, nullptr},
              {"ocean", "Ocean", "A little pool of calm on the floor.", 0x3E7C95, nullptr}});
    AddLooks(catalogue, CustomizationItemType::BedroomWalls, Target(bedroomRoot, "Walls"),
             {{"blush", "Blush", "The warm pink the room was painted in.", 0xEED8C8, nullptr},
              {"dusk", "Dusk", "The colour of the sky just after sunset.", 0xB7AACB, nullptr},
              {"peach", "Peach", "Soft and sunny.", 0xF2C4A8, nullptr},
              {"mint", "Mint", "Cool and bright.", 0xBFE3D0, nullptr}});
    AddLooks(catalogue, CustomizationItemType::BedroomFootware, Target(bedroomRoot, "Footware"),
             {{"slippers", "Slippers", "Fluffy, and a little worn in.", 0xFFFFFF, "bedroom/footware_slippers"},
              {"sneakers", "Sneakers", "Ready for a walk, someday.", 0xFFFFFF, "bedroom/footware_sneakers"},
              {"boots", "Boots", "For puddles and adventures.", 0xFFFFFF, "bedroom/footware_boots"}});
    AddInteractionLooks(catalogue, bedroomRoot);
    // Comes after the last append, so the rules start with the full list.
    CustomizationRules::Install();
}

}  // namespace wenlo
