/*
 * Keeps the cat's looks in three fixed tables and turns them into two forms. Definition gives the
 * game the IDs with colours, and pictures for trinkets; AddToCatalogue gives the customization
 * lists the same rows with names, descriptions and preview sprites. Since both read the same
 * tables, a row added or changed here reaches both, in table order.
 */
#include "games/handson/cat/CatLooks.h"

#include <string>
#include <vector>

#include "customization/MiniGameLooks.h"

namespace wenlo {

namespace {

struct Look {
    const char* id;
    const char* name;
    const char* description;
    unsigned rgb;
    // Trinkets only.
    const char* picture;
};

const std::vector<Look>& Eyes() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // rows hold bare pointers, which works because they point to string literals.
    static const std::vector<Look> looks = {
        {"cateyes_amber", "Amber", "Warm gold, like late afternoon light.", 0xEDBE62, nullptr},
        {"cateyes_sage", "Sage", "Green as a garden after rain.", 0x86A07A, nullptr},
        {"cateyes_sky", "Sky", "Pale blue, a little dreamy.", 0x9CCAC3, nullptr},
        {"cateyes_copper", "Copper", "Deep and knowing. It has seen things.", 0xC8744A, nullptr},
    };
    return looks;
}

const std::vector<Look>& Collars() {
    static const std::vector<Look> looks = {
        {"catcollar_rose", "Rose", "A soft pink band. Very dignified.", 0xC77F8C, nullptr},
        {"catcollar_teal", "Teal", "Matches the quilt, if anyone asks.", 0x66A19E, nullptr},
        {"catcollar_plum", "Plum", "For a cat of quiet evenings.", 0x6F5A88, nullptr},
        {"catcollar_cream", "Cream", "Plain and neat. It suits everyone.", 0xF6E9D3, nullptr},
    };
    return looks;
}

const std::vector<Look>& Trinkets() {
    static const std::vector<Look> looks = {
        {"cattrinket_bell", "Bell", "A little bell, so you always know where it is.", 0xEDBE62, "cat/trinket_bell"},
        {"cattrinket_heart", "Heart", "A heart-shaped tag. It knows it's loved.", 0xE5AAAE, "cat/trinket_heart"},
        {"cattrinket_fish", "Fish", "A tiny fish. Purely decorative. Probably.", 0x9CCAC3, "cat/trinket_fish"},
        {"cattrinket_star", "Star", "A gold star, for being a very good cat.", 0xF8DC97, "cat/trinket_star"},
    };
    return looks;
}

// A row's own picture wins over the shared preview: the bell shows "cat/trinket_bell", while the
// amber eyes have no picture and show "cat/eyes_preview". At least one of the two must be set for
// each row, or Sprite::Named receives null. The ID fills the first two fields of the entry.
std::vector<MiniGameLook> ForCatalogue(const std::vector<Look>& looks, const char* preview) {
    std::vector<MiniGameLook> out;
    for (const Look& look : looks)
        out.push_back({look.id, look.id, look.name, look.description,
                       engine::Sprite::Named(look.picture ? look.picture : preview), engine::Color::Hex(look.rgb)});
    return out;
}

}  // namespace

CatGameDefinition CatLooks::Definition() {
    CatGameDefinition definition;
    for (const Look& look : Eyes()) definition.eyes.push_back({look.id, engine::Color::Hex(look.rgb)});
    for (const Look& look : Collars()) definition.collars.push_back({look.id, engine::Color::Hex(look.rgb)});
    // Uses the picture with no fallback, so each trinket row must name one.
    for (const Look& look : Trinkets())
        definition.trinkets.push_back({look.id, engine::Sprite::Named(look.picture), engine::Color::Hex(look.rgb)});
    return definition;
}

void CatLooks::AddToCatalogue() {
    AddMiniGameLooks(CustomizationItemType::CatEyes, "cat", ForCatalogue(Eyes(), "cat/eyes_preview"));
    AddMiniGameLooks(CustomizationItemType::CatCollar, "cat", ForCatalogue(Collars(), "cat/collar_preview"));
    // Null works as the preview here because each trinket row brings its own picture.
    AddMiniGameLooks(CustomizationItemType::CatTrinket, "cat", ForCatalogue(Trinkets(), nullptr));
}

}  // namespace wenlo
