#include "games/handson/bubbles/BubblesCustomization.h"

#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"

namespace wenlo {

namespace {

engine::Material Tint(unsigned rgb, float share) {
    engine::Material material(engine::MaterialKind::ColorBlend, "bubbles_tint");
    material.SetColor("_BlendColor", engine::Color::Hex(rgb));
    material.SetFloat("_BlendT", share);
    return material;
}

}  // namespace

void AddBubblesCustomization(DefinitionManager& definitions) {
    struct Look {
        const char* id;
        const char* name;
        const char* description;
        const char* sprite;
        unsigned tintA, tintB;
    };
    const Look looks[] = {
        {"bubbles_petals", "Petals", "Soft blossom drifting round and round.", "bubbles/petal", 0xE5AAAE, 0xFDE4C6},
        {"bubbles_soap", "Soap Bubbles", "Round and shiny, like bath time.", "bubbles/bubble", 0x9CCAC3, 0xDCD2E6},
        {"bubbles_stars", "Stardust", "Tiny stars that follow your finger.", "bubbles/star", 0xF8DC97, 0xFFF9EF},
    };
    auto& list = definitions.interactionDefinitions.bubblesGameDefinition.customization;
    int order = 0;
    for (const Look& look : looks) {
        auto& entry = list.emplace_back();
        entry.customizationID = look.id;
        entry.materials = {Tint(look.tintA, 0.55f), Tint(look.tintB, 0.55f)};
        entry.sprites = {engine::Sprite::Named(look.sprite)};

        CustomizationItemDefinition& item = definitions.customizationItems.emplace_back();
        item.itemID = look.id;
        item.isDefault = order == 0;
        item.sortOrder = order++;
        item.type = CustomizationItemType::BubblesShape;
        item.defaultName = look.name;
        item.defaultDescription = look.description;
        item.image = engine::Sprite::Named(look.sprite);
    }
}

}  // namespace wenlo
