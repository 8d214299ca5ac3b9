/*
 * Appends the book game's word packs to the customization catalogue from a fixed table, leaving
 * the entries already there untouched.
 */
#include "games/handson/books/BooksCustomization.h"

#include "config/CustomizationItemDefinition.h"

namespace wenlo {

void AddBooksCustomizationItems(std::vector<CustomizationItemDefinition>& catalogue) {
    struct Pack {
        const char* id;
        const char* name;
        const char* description;
        const char* cover;
    };
    // The same IDs, in the same order, as the word packs the books parse.
    const Pack packs[] = {
        {"books_cosy", "Cosy Reads", "Tea, blankets and one more chapter.", "books/cover_cosy"},
        {"books_garden", "Garden Notes", "Seeds, roots and slow green things.", "books/cover_garden"},
        {"books_stars", "Night Sky", "Moons, stars and the quiet dark.", "books/cover_stars"},
    };
    int order = 0;
    for (const Pack& pack : packs) {
        // A later emplace_back may move the items, so this reference is good for the current pass
        // only.
        CustomizationItemDefinition& item = catalogue.emplace_back();
        item.itemID = pack.id;
        // Reads `order` before the next line raises it: books_cosy gets 0 and is the default,
        // books_garden gets 1 and books_stars 2, however many items the catalogue already held.
        item.isDefault = order == 0;
        item.sortOrder = order++;
        item.type = CustomizationItemType::BooksWordPack;
        item.defaultName = pack.name;
        item.defaultDescription = pack.description;
        item.image = engine::Sprite::Named(pack.cover);
    }
}

}  // namespace wenlo
