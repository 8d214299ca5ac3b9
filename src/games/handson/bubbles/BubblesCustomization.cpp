/*
 * Registers the looks a player can choose for the petals. Each look is added twice under one id:
 * as materials and sprites for the game to draw with, and as a catalogue item to pick it by.
 */
#include "games/handson/bubbles/BubblesCustomization.h"

#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"

namespace wenlo {

// Entries are appended without a check for existing ones, so a second call would list each look
// twice.
void AddBubblesCustomization(DefinitionManager& definitions) {
    struct Look {
        const char* id;
        const char* name;
        const char* description;
        // Two pictures, alternating from wedge to wedge.
        const char* spriteA;
        const char* spriteB;
    };
    const Look looks[] = {
        {"bubbles_petals", "Petals", "Soft blossom drifting round and round.", "bubbles/petal_rose", "bubbles/petal_cream"},
        {"bubbles_soap", "Soap Bubbles", "Round and shiny, like bath time.", "bubbles/bubble_teal", "bubbles/bubble_lilac"},
        {"bubbles_stars", "Stardust", "Tiny stars that follow your finger.", "bubbles/star_gold", "bubbles/star_cream"},
    };
    auto& list = definitions.interactionDefinitions.bubblesGameDefinition.customization;
    int order = 0;
    for (const Look& look : looks) {
        auto& entry = list.emplace_back();
        entry.customizationID = look.id;
        // Plain materials: a blended one would add up to white where petals overlap.
        entry.materials = {engine::Material(engine::MaterialKind::Default, look.id)};
        entry.sprites = {engine::Sprite::Named(look.spriteA), engine::Sprite::Named(look.spriteB)};

        CustomizationItemDefinition& item = definitions.customizationItems.emplace_back();
        item.itemID = look.id;
        // Read before the next line raises order: the first look gets isDefault true and sortOrder
        // 0, the second false and 1, the third false and 2.
        item.isDefault = order == 0;
        item.sortOrder = order++;
        item.type = CustomizationItemType::BubblesShape;
        item.defaultName = look.name;
        item.defaultDescription = look.description;
        item.image = engine::Sprite::Named(look.spriteA);
    }
}

}  // namespace wenlo
