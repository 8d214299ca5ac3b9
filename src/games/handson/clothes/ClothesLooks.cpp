/*
 * Keeps one static table of colour sets and reads it out in two forms: the game's own list of IDs
 * with colour groups, and the looks with name, description, picture and colour for the
 * customization lists. Both loops walk the same table in the same order, so an entry added there
 * reaches both under one ID.
 */
#include "games/handson/clothes/ClothesLooks.h"

#include <vector>

#include "customization/MiniGameLooks.h"

namespace wenlo {

namespace {

using engine::Color;

// The three texts point at string literals, so they stay valid for the whole run and an entry can
// hold them without owning them.
struct Wardrobe {
    const char* id;
    const char* name;
    const char* description;
    std::vector<ColorGroup> groups;
};

// Four neighbouring shades per group, so a grown pile still tells its groups apart.
const std::vector<Wardrobe>& Wardrobes() {
    // Built on the first call and then shared by reference; neither caller can change it.
    static const std::vector<Wardrobe> wardrobes = {
        {"clotheswardrobe_soft",
         "Soft Things",
         "Blush, sage, sky and butter: the clothes you wear on a slow day.",
         {{"blush", {Color::Hex(0xF6D9D6), Color::Hex(0xE5AAAE), Color::Hex(0xD9949B), Color::Hex(0xC77F8C)}},
          {"sage", {Color::Hex(0xDCE6CC), Color::Hex(0xB3C79D), Color::Hex(0x9DB39A), Color::Hex(0x86A07A)}},
          {"sky", {Color::Hex(0xD3EAE5), Color::Hex(0x9CCAC3), Color::Hex(0x80B6B2), Color::Hex(0x66A19E)}},
          {"butter", {Color::Hex(0xFBEBC0), Color::Hex(0xF8DC97), Color::Hex(0xF2CD7C), Color::Hex(0xEDBE62)}}}},
        {"clotheswardrobe_autumn",
         "Autumn Walk",
         "Rust, mustard, moss and plum, for kicking through leaves.",
         {{"rust", {Color::Hex(0xEE9E6B), Color::Hex(0xDB8A5B), Color::Hex(0xC8744A), Color::Hex(0xA95E3C)}},
          {"mustard", {Color::Hex(0xF2CD7C), Color::Hex(0xEDBE62), Color::Hex(0xD9A74B), Color::Hex(0xC4913A)}},
          {"moss", {Color::Hex(0xB3C79D), Color::Hex(0x86A07A), Color::Hex(0x708C68), Color::Hex(0x5A7658)}},
          {"plum", {Color::Hex(0xA593BC), Color::Hex(0x8A76A2), Color::Hex(0x6F5A88), Color::Hex(0x5A4872)}}}},
        {"clotheswardrobe_night",
         "Night In",
         "Deep blues, lavender and rose: pyjamas and the good blanket.",
         {{"lavender", {Color::Hex(0xDCD2E6), Color::Hex(0xC2B4D4), Color::Hex(0xA593BC), Color::Hex(0x8A76A2)}},
          {"navy", {Color::Hex(0x6A7AA8), Color::Hex(0x4E5C8A), Color::Hex(0x3E4A78), Color::Hex(0x2F3262)}},
          {"rose", {Color::Hex(0xF6D9D6), Color::Hex(0xE5AAAE), Color::Hex(0xD9949B), Color::Hex(0x94566A)}},
          {"teal", {Color::Hex(0x9CCAC3), Color::Hex(0x80B6B2), Color::Hex(0x66A19E), Color::Hex(0x427679)}}}},
    };
    return wardrobes;
}

}  // namespace

// Each call copies the groups into a new definition, so changing the result leaves the table as it
// was.
ClothesGameDefinition ClothesLooks::Definition() {
    ClothesGameDefinition definition;
    for (const Wardrobe& w : Wardrobes()) definition.customization.push_back({w.id, w.groups});
    return definition;
}

void ClothesLooks::AddToCatalogue() {
    std::vector<MiniGameLook> looks;
    // The swatch is the second shade of the first group, 0xE5AAAE for Soft Things, so a wardrobe
    // needs at least one group and two colours in its first.
    for (const Wardrobe& w : Wardrobes())
        looks.push_back({w.id, w.id, w.name, w.description, engine::Sprite::Named("clothes/wardrobe_preview"),
                         w.groups.front().colors[1]});
    AddMiniGameLooks(CustomizationItemType::ClothesWardrobe, "clothes", looks);
}

}  // namespace wenlo
