/*
 * Holds the fixed lists of looks for mini-game types and tells which care object a type belongs
 * to. These are separate lookups: one goes through a table built on first use, the other through a
 * switch. They don't cover the same types, so a type can have a care object and still no looks.
 * Both hand out data that lasts until the program ends, so callers may keep the pointers and
 * references.
 */
#include "customization/InteractionLooks.h"

#include <map>

namespace wenlo {

namespace {

using Type = CustomizationItemType;

// Preview pictures shared by whole groups of rows: within a type the rows differ in tint, not in
// picture. SWATCH serves the types without a picture of their own, such as the books and the cat
// collars.
constexpr const char* SWATCH = "customization/swatch";
constexpr const char* GLOW = "customization/candle_glow";
constexpr const char* WAX = "customization/candle_wax";
constexpr const char* BACKDROP = "customization/altar_backdrop";

// A function-local static is built the first time it is asked for, so it is ready even for code
// that runs while globals are still being set up.
const std::map<Type, std::vector<InteractionLook>>& Table() {
    // The first row of a list is the type's default, so a new row belongs after it unless the
    // default should change. Stored choices are matched by exact ID text, so after an ID is
    // renamed an older choice of it no longer matches and falls back to entry 0.
    static const std::map<Type, std::vector<InteractionLook>> table = {
        {Type::AltarBackground,
         {{"altar_dusk", "Dusk", "Soft plum, like the sky after the lamps come on.", 0x4E3D66, BACKDROP},
          {"altar_linen", "Linen", "Pale cloth, freshly ironed. Everything stands out on it.", 0xF6E9D3, BACKDROP},
          {"altar_moss", "Moss", "A green as quiet as a forest floor.", 0x86A07A, BACKDROP},
          {"altar_tide", "Tide", "Cool sea blue, for things that came from the water.", 0x427679, BACKDROP}}},
        {Type::CandleGlow,
         {{"glow_ember", "Ember", "Warm apricot that slowly blushes rose.", 0xEE9E6B, GLOW},
          {"glow_moonlight", "Moonlight", "Pale lavender drifting into sea-glass teal.", 0xA593BC, GLOW},
          {"glow_meadow", "Meadow", "Young leaves ripening into gold.", 0xB3C79D, GLOW},
          {"glow_dawn", "Dawn", "Rose light turning to morning cream.", 0xE5AAAE, GLOW},
          {"glow_starlight", "Starlight", "Gold sparks cooling into a deep night blue.", 0xF8DC97, GLOW}}},
        {Type::CandleWax,
         {{"wax_cream", "Cream Pillar", "A plain pillar of cream wax. It goes with everything.", 0xF6E9D3, WAX},
          {"wax_rose", "Rose", "Blush pink wax with a painted flower.", 0xE5AAAE, WAX},
          {"wax_sage", "Sage", "Soft green wax with a sprig of leaves.", 0xB3C79D, WAX},
          {"wax_lavender", "Lavender", "Pale purple wax with a tiny moon.", 0xDCD2E6, WAX}}},
        {Type::BooksWordPack,
         {{"books_kind", "Kind Words", "Gentle phrases to read slowly.", 0xF7C08F, SWATCH},
          {"books_brave", "Brave Words", "Phrases for days that need a little courage.", 0xC77F8C, SWATCH},
          {"books_calm", "Calm Words", "Quiet phrases for the end of the day.", 0xA593BC, SWATCH}}},
        {Type::BubblesShape,
         {{"bubbles_round", "Round", "Classic bubbles, wobbly and bright.", 0x9CCAC3, SWATCH},
          {"bubbles_hearts", "Hearts", "Little hearts that float away.", 0xE5AAAE, SWATCH},
          {"bubbles_stars", "Stars", "Tiny stars drifting upwards.", 0xF8DC97, SWATCH}}},
        {Type::CatEyes,
         {{"cateyes_amber", "Amber Eyes", "Warm and a little sleepy.", 0xEDBE62, SWATCH},
          {"cateyes_green", "Green Eyes", "Curious, like spring leaves.", 0x86A07A, SWATCH},
          {"cateyes_blue", "Blue Eyes", "Clear as a summer sky.", 0x66A19E, SWATCH}}},
        {Type::CatCollar,
         {{"collar_rose", "Rose Collar", "A soft pink collar.", 0xC77F8C, SWATCH},
          {"collar_teal", "Teal Collar", "A collar the colour of the duvet.", 0x427679, SWATCH},
          {"collar_cream", "Cream Collar", "Plain and comfy.", 0xE6D1B1, SWATCH}}},
        {Type::CatTrinket,
         {{"trinket_bell", "Bell", "A little bell that jingles.", 0xEDBE62, SWATCH},
          {"trinket_star", "Star", "A star charm for a star cat.", 0xF8DC97, SWATCH},
          {"trinket_heart", "Heart", "A heart charm, for obvious reasons.", 0xE5AAAE, SWATCH}}},
        {Type::ClothesWardrobe,
         {{"wardrobe_cosy", "Cosy", "Jumpers, socks and soft things.", 0xCFA27F, SWATCH},
          {"wardrobe_bright", "Bright", "Colours that make mornings easier.", 0xEE9E6B, SWATCH},
          {"wardrobe_seaside", "Seaside", "Stripes and linen for warm days.", 0x9CCAC3, SWATCH}}},
        {Type::TarotDeck,
         {{"tarot_classic", "Classic Deck", "The deck the room came with.", 0x3A2D52, SWATCH},
          {"tarot_moon", "Moon Deck", "Silver lines on midnight blue.", 0x2F3262, SWATCH},
          {"tarot_garden", "Garden Deck", "Pressed-flower cards in soft greens.", 0x86A07A, SWATCH}}},
    };
    return table;
}

}  // namespace

// BreatheAnimation, CrystalsPack, MassagerScene and PaintingPainting have no entry in the table,
// so they give the empty list even though CareObjectOf knows them.
const std::vector<InteractionLook>& InteractionLooks::Of(CustomizationItemType type) {
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller reads it.
    static const std::vector<InteractionLook> none;
    auto it = Table().find(type);
    return it == Table().end() ? none : it->second;
}

// Types can share a care object: both candle types give "candle" and the three cat types give
// "cat". The result can be null, so it must be checked before it is turned into a std::string.
const char* InteractionLooks::CareObjectOf(CustomizationItemType type) {
    switch (type) {
        case Type::AltarBackground: return "altar";
        case Type::BreatheAnimation: return "plantbreathe";
        case Type::BooksWordPack: return "books";
        case Type::BubblesShape: return "bubbles";
        case Type::CandleGlow:
        case Type::CandleWax: return "candle";
        case Type::CatEyes:
        case Type::CatCollar:
        case Type::CatTrinket: return "cat";
        case Type::ClothesWardrobe: return "clothes";
        case Type::CrystalsPack: return "crystals";
        case Type::MassagerScene: return "massager";
        case Type::PaintingPainting: return "painting";
        case Type::TarotDeck: return "tarot";
        default: return nullptr;
    }
}

}  // namespace wenlo
